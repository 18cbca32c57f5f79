#include "engine/win32/wide_text.h"

#include <gtest/gtest.h>

namespace {

// The system's converter, also where the system's own code page is not 932.
TEST(SystemCp932, RoundTripsJapaneseTextAndRefusesWhatItCannotHold)
{
    const char* texts[] = {"panel\\メモ帳.pnl", "ソ表能\\", "ｱｲｳ", "～－"};
    for (const char* text : texts) {
        std::string back;
        EXPECT_TRUE(Cp932(Wide(text), &back)) << text;
        EXPECT_EQ(text, back);
    }
    EXPECT_EQ(L"\x30E1\x30E2\x5E33", Wide("メモ帳"));
    // The euro sign, an emoji and a letter that best fit would write as "a".
    const std::wstring refused[] = {L"\x20AC", L"\xD83D\xDE00", L"\x00E4"};
    for (const std::wstring& text : refused) {
        std::string cp932;
        EXPECT_FALSE(Cp932(L"x" + text, &cp932)) << cp932;
        // Wine writes one "?" for each unit of a surrogate pair.
        EXPECT_EQ("x?", cp932.substr(0, 2));
    }
}

}  // namespace
