/*
 * Recognises a picture format by comparing the leading bytes with a table of signatures.
 */
#include "engine/core/picture_format.h"

#include <cstring>

namespace {

struct Signature {
    PictureFormat Format;
    const char* Bytes;
    // Stored explicitly because the TIFF signatures contain a zero byte, where strlen would stop.
    size_t Length;
};

constexpr Signature Signatures[] = {
    {PictureFormat::Png, "\x89PNG\r\n\x1a\n", 8},
    {PictureFormat::Bmp, "BM", 2},
    {PictureFormat::Jpeg, "\xff\xd8\xff", 3},
    {PictureFormat::Gif, "GIF87a", 6},
    {PictureFormat::Gif, "GIF89a", 6},
    {PictureFormat::Tiff, "II*\0", 4},
    {PictureFormat::Tiff, "MM\0*", 4},
};

} // namespace

PictureFormat PictureFormatOf(const unsigned char* head, size_t length)
{
    for (const Signature& signature : Signatures) {
        // The length is tested first, so memcmp never reads past a short head.
        if (length >= signature.Length && memcmp(head, signature.Bytes, signature.Length) == 0) {
            return signature.Format;
        }
    }
    return PictureFormat::Other;
}
