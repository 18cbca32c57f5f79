/*
 * Feeds the opening bytes of files, whole, cut short or slightly altered, to PictureFormatOf and
 * checks which picture format it names, with Other for whatever matches none.
 */
#include "engine/core/picture_format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A signature counts only when all of it is there; a near miss is no format.
TEST(PictureFormatTest, TheFirstBytesNameTheFormat)
{
    // Heads holding a zero byte that matters are built with a length, because a string made from a
    // plain literal ends at the first zero: the TIFF mark needs all 4 bytes.
    const struct {
        std::string Head;
        PictureFormat Format;
    } cases[] = {
        {std::string("\x89PNG\r\n\x1a\n", 8), PictureFormat::Png},
        {std::string("\x89PNG\r\n\x1a", 7), PictureFormat::Other},
        {std::string("\x89PNG\n\r\x1a\n", 8), PictureFormat::Other},
        {"BM", PictureFormat::Bmp},
        {"BMxxxxxx", PictureFormat::Bmp},
        {"B", PictureFormat::Other},
        {"bm", PictureFormat::Other},
        {std::string("\xff\xd8\xff\xe0", 4), PictureFormat::Jpeg},
        {std::string("\xff\xd8", 2), PictureFormat::Other},
        {"GIF87a", PictureFormat::Gif},
        {"GIF89a\x01\x00", PictureFormat::Gif},
        {"GIF88a", PictureFormat::Other},
        {"GIF8", PictureFormat::Other},
        {std::string("II*\0", 4), PictureFormat::Tiff},
        {std::string("MM\0*", 4), PictureFormat::Tiff},
        {std::string("II\0*", 4), PictureFormat::Other},
        {std::string("\xd7\xcd\xc6\x9a", 4), PictureFormat::Other},  // a placeable metafile
        {std::string("\0\0\1\0", 4), PictureFormat::Other},          // an icon
        {"", PictureFormat::Other},
    };
    for (const auto& c : cases) {
        // The size goes along with the pointer, so a head of 1 byte or none must be judged without
        // reading past it.
        const auto* head = reinterpret_cast<const unsigned char*>(c.Head.data());
        EXPECT_EQ(PictureFormatOf(head, c.Head.size()), c.Format) << testing::PrintToString(c.Head);
    }
}

} // namespace
