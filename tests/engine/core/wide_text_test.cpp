/*
 * Checks the conversions between wide text and code page 932 bytes, and two ways of shortening
 * wide text: to a number of code page bytes and to a fixed buffer. Each test runs a table through
 * one or two functions. The converting tests share one constant fake converter, so their results
 * do not depend on the system's code pages.
 */
#include "engine/core/wide_text.h"

#include "tests/fake_cp932_converter.h"

#include <gtest/gtest.h>

namespace {

const FakeCp932Converter Converter;

TEST(WideText, CodePage932TextComesBackByteForByte)
{
    struct Case {
        const char* Cp932;
        std::wstring Wide;
    };
    const Case cases[] = {
        {"", L""},
        {"panel\\a.pnl", L"panel\\a.pnl"},
        {"\x83\x81\x83\x82\x92\xA0.pnl", L"\x30E1\x30E2\x5E33.pnl"},  // メモ帳.pnl
        {"\x83\x5C\x95\x5C\\", L"\x30BD\x8868\\"},                   // ソ表: trail bytes of 0x5C
        {"\xB1\xB2", L"\xFF71\xFF72"},                                // half-width ｱｲ
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Wide, WideFromCp932(Converter, c.Cp932)) << c.Cp932;
        // Starts non-empty so that a conversion that appends, or leaves the string alone for empty
        // text, fails the comparison.
        std::string back = "old";
        EXPECT_TRUE(Cp932FromWide(Converter, c.Wide, &back)) << c.Cp932;
        EXPECT_EQ(c.Cp932, back);
    }
}

TEST(WideText, ACharacterWithoutCodePage932FormIsRefused)
{
    // The literals are split because b is a hex digit and would otherwise be read as part of the
    // escape before it.
    const std::wstring texts[] = {L"a\x20AC" L"b", L"a\xD83D\xDE00" L"b"};  // a€b, a😀b
    for (const std::wstring& text : texts) {
        std::string cp932;
        EXPECT_FALSE(Cp932FromWide(Converter, text, &cp932));
        // Holds for both texts: the two units of the surrogate pair give one question mark, not
        // two.
        EXPECT_EQ("a?b", cp932) << "a text that is only shown keeps the rest";
    }
}

TEST(WideText, EntryKeepsTheMappableCharactersThatFitItsBytes)
{
    struct Case {
        std::wstring Typed;
        size_t MaxBytes;
        std::wstring Kept;
    };
    const Case cases[] = {
        {L"\x30E1\x30E2\x5E33", 6, L"\x30E1\x30E2\x5E33"},  // filled to its last byte
        {L"\x30E1\x30E2\x5E33", 5, L"\x30E1\x30E2"},        // no half of a character
        {L"\xFF71\x30E1", 2, L"\xFF71"},                    // ｱ takes one byte, メ two
        {L"a\x20AC" L"b", 10, L"ab"},
        {L"a\xD83D\xDE00" L"b", 10, L"ab"},  // the whole pair goes
        {L"", 10, L""},
        {L"abc", 0, L""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.Kept, AcceptedEntry(Converter, c.Typed, c.MaxBytes)) << c.MaxBytes;
}

TEST(WideText, FixedBufferIsFilledToItsLastUnitAndTerminated)
{
    struct Case {
        std::wstring Text;
        std::wstring Copied;
    };
    const Case cases[] = {
        {L"", L""},
        {L"abc", L"abc"},
        {L"abcd", L"abc"},
        {L"ab\xD83D\xDE00", L"ab"},  // a surrogate pair is not split
        {L"a\xD83D\xDE00", L"a\xD83D\xDE00"},
    };
    for (const Case& c : cases) {
        // Five units, of which the function is told of four; the # behind them must survive. Those
        // four include the terminator, so abcd keeps three letters.
        wchar_t buffer[5] = {L'x', L'x', L'x', L'x', L'#'};
        CopyWideText(c.Text, buffer, 4);
        EXPECT_EQ(c.Copied, std::wstring(buffer)) << c.Copied.size();
        EXPECT_EQ(L'#', buffer[4]) << "nothing written past the buffer";
    }
}

}  // namespace
