/*
 * Checks how a reader splits lines of the form key=value,value into records, what it reports about
 * the lines it passes over, and what happens at its size limits. ReadAll and ReadInMemory send a
 * text through a file or straight from memory, and both hand the result of opening to ReadRecords,
 * which loops on NextRecord and copies what comes back. A positive result is the number of values,
 * 0 is the end of the text and -1 means that no text is open. Generated texts are also compared
 * with a plain reference, and RecordMatch and ReadNumber have tables of their own.
 */
#include "engine/core/record_reader.h"

#include "tests/record_reference.h"
#include "tests/skipped_lines.h"
#include "tests/test_files.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// An owned copy of one record, comparable as a whole, so that it outlasts the reader's line
// buffer.
struct Record {
    std::string Key;
    std::vector<std::string> Values;
    bool operator==(const Record& other) const { return Key == other.Key && Values == other.Values; }
};

// gtest prints records through this when a comparison fails. The brackets around each value make
// empty values and spaces visible.
std::ostream& operator<<(std::ostream& out, const Record& r)
{
    out << "[" << r.Key << "=";
    for (const std::string& v : r.Values) out << "<" << v << ">";
    return out << "]";
}

// The outcome of one pass over a text. End starts at 99, so a reading that never set it is not
// taken for a normal end, which is 0.
struct Reading {
    std::vector<Record> Records;
    int End = 99;  // the result that ended the reading
    ReadReport Report;
};


// Takes the result of the open call, which has run by the time the body starts. A failed open
// gives End -99 and no records, which a test cannot confuse with NextRecord's own 0 or -1.
Reading ReadRecords(RecordReader& reader, int opened)
{
    Reading result;
    if (opened != 0) {
        result.End = -99;
        return result;
    }
    const char* key;
    const char* values[RecordReader::MaxRecordValues];
    int n;
    while ((n = reader.NextRecord(&key, values)) > 0) {
        // Copied at once, because key and values point into the line buffer that the next call
        // fills again.
        result.Records.push_back(Record{key, std::vector<std::string>(values, values + n)});
    }
    result.End = n;
    result.Report = reader.LastReport();
    return result;
}

// Goes through a real file, rewritten on each call, so that opening and loading are tested along
// with the splitting.
Reading ReadAll(const std::string& text)
{
    WriteTestFile("reader.txt", text);
    RecordReader reader;
    return ReadRecords(reader, reader.OpenFile("reader.txt"));
}

Reading ReadInMemory(const std::string& text)
{
    RecordReader reader;
    return ReadRecords(reader, reader.OpenText(text.data(), text.size()));
}

struct SyntaxCase {
    const char* Name;
    std::string Text;
    std::vector<Record> Expected;
    int End;
};

class RecordSyntax : public ::testing::TestWithParam<SyntaxCase> {};

// Runs the text from a file and from memory, which must give the same records. A line passed over
// is not a cut: CutShort stays false.
TEST_P(RecordSyntax, YieldsExactRecords)
{
    const SyntaxCase& c = GetParam();
    for (const Reading& r : {ReadAll(c.Text), ReadInMemory(c.Text)}) {
        EXPECT_EQ(r.Records, c.Expected);
        EXPECT_EQ(r.End, c.End);
        EXPECT_FALSE(r.Report.CutShort);
    }
}

// The first equals sign ends the key and later ones belong to the value. Quotes are dropped and
// protect the commas between them, so x"y,z"w,v gives xy,zw and v. Nothing is trimmed, a # starts
// a comment only as the first byte of a line, and a last line without a line break yields no
// record. In Shift_JIS the characters of the last row end in the byte of a backslash, which must
// not act as an escape.
const SyntaxCase SyntaxCases[] = {
    {"KeyAndEqualsAlone", "key=\r\n", {{"key", {""}}}, 0},
    {"EmptyKey", "=1,2\n", {{"", {"1", "2"}}}, 0},
    {"EmptyValues", "a=1,,3,\n", {{"a", {"1", "", "3", ""}}}, 0},
    {"QuotesKeepCommas", "t=\"a,b\",c\n", {{"t", {"a,b", "c"}}}, 0},
    {"QuotesInsideValue", "t=x\"y,z\"w,v\n", {{"t", {"xy,zw", "v"}}}, 0},
    {"SecondEqualsIsValue", "a=b=c\n", {{"a", {"b=c"}}}, 0},
    {"SpecialBytesBeforeEquals", "k\"#,y=1\n", {{"k\"#,y", {"1"}}}, 0},
    {"HashInsideLine", "a=#1\n b#=2\n", {{"a", {"#1"}}, {" b#", {"2"}}}, 0},
    {"CommentLineSkipped", "#a=1\nb=2\n", {{"b", {"2"}}}, 0},
    {"CommentsCrLf", "#x\r\n#y\r\n#z\r\nb=2\r\n", {{"b", {"2"}}}, 0},
    {"CommentsLf", "#x\n#y\nb=2\n", {{"b", {"2"}}}, 0},
    {"CommentsCr", "#x\r#y\rb=2\r", {{"b", {"2"}}}, 0},
    {"LastLineWithoutBreakDropped", "a=1\nb=2", {{"a", {"1"}}}, 0},
    {"UnterminatedQuoteEndsWithItsLine", "a=1\nb=\"2\nc=3\n", {{"a", {"1"}}, {"c", {"3"}}}, 0},
    {"LineWithoutEqualsIgnored", "a=1\nnothing here\nb=2\n", {{"a", {"1"}}, {"b", {"2"}}}, 0},
    {"OnlyCommentsAndBlanks", "#c\n\n\r\n#d\n", {}, 0},
    {"NothingTrimmed", " a = 1 , 2\n", {{" a ", {" 1 ", " 2"}}}, 0},
    {"Japanese", "font=\"ＭＳ ゴシック\",12\r\n", {{"font", {"ＭＳ ゴシック", "12"}}}, 0},
    {"SecondByteBackslash", "t=\"ソ表能\"\n", {{"t", {"ソ表能"}}}, 0},
};

// gtest takes only letters, digits and underscores in these names and wants them unique, so the
// Name fields have to keep to that.
INSTANTIATE_TEST_SUITE_P(Cases, RecordSyntax, ::testing::ValuesIn(SyntaxCases),
                         [](const ::testing::TestParamInfo<SyntaxCase>& info) { return info.param.Name; });

// Holds the keys alone, since these cases are about which lines survive; Skips lists the line
// number and reason of those that do not.
struct PassedOverCase {
    const char* Name;
    std::string Text;
    std::vector<std::string> Keys;  // of the records read
    std::vector<Skip> Skips;
};

class PassedOverLines : public ::testing::TestWithParam<PassedOverCase> {};

// Each line that yields no record is passed over alone, and the report names
// it as an editor numbers it.
TEST_P(PassedOverLines, AreReportedAndTheNextLinesRead)
{
    const PassedOverCase& c = GetParam();
    for (const Reading& r : {ReadAll(c.Text), ReadInMemory(c.Text)}) {
        std::vector<std::string> keys;
        for (const Record& record : r.Records) keys.push_back(record.Key);
        EXPECT_EQ(keys, c.Keys);
        EXPECT_EQ(r.End, 0);
        EXPECT_EQ(SkipsOf(r.Report), c.Skips);
        // The count is checked apart from the list, because the report keeps only the first few
        // lines but counts them all.
        EXPECT_EQ(r.Report.Skipped, static_cast<int>(c.Skips.size()));
        EXPECT_FALSE(r.Report.CutShort);
    }
}

const int Limit = RecordReader::MaxLineBytes;
using R = SkipReason;

// One reason is reported per line even when several apply. A missing line end comes before an open
// quote, and an open quote or a missing equals sign comes before the length. In the row one byte
// over the limit, key, value and two terminators take 1 + 1022 + 2 = 1025 bytes; the quoted row
// has one v less and fits. The last row mixes CRLF, LF and CR, each counted as one break, so that
// comments and blank lines move the bad lines to 3, 5, 7 and 9.
const PassedOverCase PassedOverCases[] = {
    {"QuoteOpenedLastInItsLineCrLf", "a=1\r\nb=\"\r\nc=3\r\n", {"a", "c"}, {{2, R::UnterminatedQuote}}},
    {"QuoteOpenedLastInItsLineLf", "a=1\nb=\"\nc=3\n", {"a", "c"}, {{2, R::UnterminatedQuote}}},
    {"QuoteOpenedLastInItsLineCr", "a=1\rb=x\"\rc=3\r", {"a", "c"}, {{2, R::UnterminatedQuote}}},
    {"QuoteOpenedInTheLastLineCrLf", "a=1\r\nb=\"\r\n", {"a"}, {{2, R::UnterminatedQuote}}},
    {"QuoteOpenedAsTheLastByteOfTheFile", "a=1\r\nb=\"", {"a"}, {{2, R::NoLineEnd}}},
    {"PanelLineMissingAQuote",
     "panel=\"notepad.exe,\"notepad.pnl\",0,400\r\npanel=\"\",\"general.pnl\",0,1,2\r\ntabkey=0,5\r\n",
     {"panel", "tabkey"},
     {{1, R::UnterminatedQuote}}},
    {"QuoteAfterTheTwentiethValue", "k=" + std::string(24, ',') + "\"x\nb=2\n", {"b"}, {{1, R::UnterminatedQuote}}},
    {"QuoteOpenInALineAtTheLimit", "a=1\nk=\"" + std::string(Limit - 3, 'v') + "\nb=2\n", {"a", "b"},
     {{2, R::UnterminatedQuote}}},
    {"QuoteOpenInALineOverTheLimit", "a=1\nk=\"" + std::string(3 * Limit, 'v') + "\nb=2\n", {"a", "b"},
     {{2, R::UnterminatedQuote}}},
    {"LineOneByteOverTheLimit", "a=1\r\nk=" + std::string(Limit - 2, 'v') + "\r\nb=2\r\n", {"a", "b"},
     {{2, R::TooLong}}},
    {"LineAtTheLimitWithClosedQuotes", "a=1\r\nk=\"" + std::string(Limit - 3, 'v') + "\"\r\nb=2\r\n",
     {"a", "k", "b"}, {}},
    {"NoEqualsSign", "a=1\nnothing here\nb=2\n", {"a", "b"}, {{2, R::NoEquals}}},
    {"NoEqualsSignInALineOverTheLimit", std::string(2 * Limit, 'k') + "\nb=2\n", {"b"}, {{1, R::NoEquals}}},
    {"EqualsSignPastTheLimit", std::string(2 * Limit, 'k') + "=1\nb=2\n", {"b"}, {{1, R::TooLong}}},
    {"UnfinishedLastLine", "a=1\nb=2", {"a"}, {{2, R::NoLineEnd}}},
    {"UnfinishedLongLastLine", "a=1\nb=" + std::string(2 * Limit, 'v'), {"a"}, {{2, R::NoLineEnd}}},
    {"UnfinishedLastCommentOrBlanks", "a=1\n#b=2", {"a"}, {}},
    {"CommentsAndBlankLinesCount", "#c\r\n\r\nbad\r\n\nbad\n#\rbad\r\n\rbad\r", {},
     {{3, R::NoEquals}, {5, R::NoEquals}, {7, R::NoEquals}, {9, R::NoEquals}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PassedOverLines, ::testing::ValuesIn(PassedOverCases),
                         [](const ::testing::TestParamInfo<PassedOverCase>& info) { return info.param.Name; });

TEST(RecordReader, ReportKeepsTheFirstSkippedLinesAndCountsAll)
{
    std::string text;
    for (int i = 0; i < 3 * ReadReport::KeptLines; ++i) text += "bad\r\nk=1\r\n";
    Reading r = ReadInMemory(text);
    EXPECT_EQ(r.Records.size(), 3u * ReadReport::KeptLines);
    EXPECT_EQ(r.Report.Skipped, 3 * ReadReport::KeptLines);
    for (int i = 0; i < ReadReport::KeptLines; ++i) EXPECT_EQ(r.Report.First[i].Line, 2 * i + 1) << i;
}

// The caller passes over a record it has no use for, after lines the reader passed over itself.
TEST(RecordReader, RecordsPassedOverByTheCallerAreReportedAtTheirLine)
{
    const std::string text = "bad\r\na=1\r\n\r\nb=2\nc=3\r";
    RecordReader reader;
    ASSERT_EQ(reader.OpenText(text.data(), text.size()), 0);
    const char* key;
    const char* values[RecordReader::MaxRecordValues];
    while (reader.NextRecord(&key, values) > 0) {
        if (*key != 'a') reader.SkipRecord(SkipReason::UnknownKey);
    }
    EXPECT_EQ(SkipsOf(reader.LastReport()),
              (std::vector<Skip>{{1, R::NoEquals}, {4, R::UnknownKey}, {5, R::UnknownKey}}));
    // A text opened anew starts a report of its own.
    ASSERT_EQ(reader.OpenText("a=1\n", 4), 0);
    EXPECT_EQ(reader.LastReport().Skipped, 0);
}

// Failing to open is not enough for CutShort: a missing file and an empty one fail with it false.
// It is true when something is there that could not be taken in whole, such as a file over the
// limit or a folder.
TEST(RecordReader, AFileThatIsThereButNotReadWholeIsReportedCutShort)
{
    RecordReader reader;
    EXPECT_EQ(reader.OpenFile("no-such-file.txt"), -1);
    EXPECT_FALSE(reader.LastReport().CutShort);
    EXPECT_EQ(reader.OpenFile("no-such-folder/file.txt"), -1);
    EXPECT_FALSE(reader.LastReport().CutShort);
    WriteTestFile("empty.txt", "");
    EXPECT_EQ(reader.OpenFile("empty.txt"), -1);
    EXPECT_FALSE(reader.LastReport().CutShort);
    // One byte over the limit is refused outright rather than read in part; the same content at
    // exactly the limit opens below.
    WriteTestFile("over-limit.txt", std::string(static_cast<size_t>(RecordReader::MaxFileBytes) + 1, '\n'));
    EXPECT_EQ(reader.OpenFile("over-limit.txt"), -1);
    EXPECT_TRUE(reader.LastReport().CutShort);
    WriteTestFile("at-limit.txt", std::string(static_cast<size_t>(RecordReader::MaxFileBytes), '\n'));
    EXPECT_EQ(reader.OpenFile("at-limit.txt"), 0);
    EXPECT_FALSE(reader.LastReport().CutShort);
    MakeTestFolder("folder.txt");
    EXPECT_EQ(reader.OpenFile("folder.txt"), -1);
    EXPECT_TRUE(reader.LastReport().CutShort);
    // The files at the size limit are removed so that they do not stay behind in the test folder.
    std::remove("over-limit.txt");
    std::remove("at-limit.txt");
}

TEST(RecordReader, EndKeepsReturningZero)
{
    WriteTestFile("reader.txt", "a=1\n");
    RecordReader reader;
    ASSERT_EQ(reader.OpenFile("reader.txt"), 0);
    const char* key;
    const char* values[RecordReader::MaxRecordValues];
    // The result is the number of values, here one; from then on the end is reported as often as
    // it is asked for.
    EXPECT_EQ(reader.NextRecord(&key, values), 1);
    EXPECT_EQ(reader.NextRecord(&key, values), 0);
    EXPECT_EQ(reader.NextRecord(&key, values), 0);
}

// A reader without a text answers -1, not the 0 of a finished one, so a caller can tell the two
// apart. That holds before the first open and after a failed one, and a zero length or a null
// pointer counts as a failed open.
TEST(RecordReader, OpenFailsForMissingOrEmptyFileAndHoldsNoText)
{
    RecordReader reader;
    const char* key;
    const char* values[RecordReader::MaxRecordValues];
    EXPECT_EQ(reader.NextRecord(&key, values), -1);
    EXPECT_EQ(reader.OpenFile("no-such-file.txt"), -1);
    WriteTestFile("empty.txt", "");
    EXPECT_EQ(reader.OpenFile("empty.txt"), -1);
    EXPECT_EQ(reader.NextRecord(&key, values), -1);
    EXPECT_EQ(reader.OpenText("a=1\n", 0), -1);
    EXPECT_EQ(reader.OpenText(nullptr, 4), -1);
    EXPECT_EQ(reader.NextRecord(&key, values), -1);
}

TEST(RecordReader, RecordThatFitsExactlyIsReturned)
{
    // key + value + one terminator each: 1024 bytes in the line buffer.
    std::string value(RecordReader::MaxLineBytes - 3, 'v');
    Reading r = ReadAll("k=" + value + "\n");
    ASSERT_EQ(r.Records.size(), 1u);
    EXPECT_EQ(r.Records[0].Values[0], value);
}

// Key and values take their bytes and a terminator each in the line buffer.
TEST(RecordReader, RecordAtTheLineLimitIsKeptOnlyWhenItsTerminatorsFit)
{
    // With a limit of 1024, the first row takes 2 bytes for k and its terminator, 1020 + 1 for the
    // value and 1 for the empty last value: exactly 1024. One more v makes 1025 and loses the
    // record. In the rows with twenty values, k takes 2, nineteen empty values 19 and the last
    // 1002 + 1, again 1024; the x after it is a twenty-first value and takes no room.
    const int limit = RecordReader::MaxLineBytes;
    struct {
        const char* Name;
        std::string Line;
        bool Kept;
    } cases[] = {
        {"value and empty last value fill the line", "k=" + std::string(limit - 4, 'v') + ",", true},
        {"empty last value one byte past the line", "k=" + std::string(limit - 3, 'v') + ",", false},
        {"key fills the line with its empty value", std::string(limit - 2, 'k') + "=", true},
        {"empty value one byte past the line", std::string(limit - 1, 'k') + "=", false},
        {"quotes take no room", "k=\"" + std::string(limit - 3, 'v') + "\"", true},
        {"twentieth value ends at the limit", "k=" + std::string(19, ',') + std::string(limit - 22, 'v') + ",x", true},
        {"twentieth value ends past the limit", "k=" + std::string(19, ',') + std::string(limit - 21, 'v') + ",x", false},
    };
    for (const auto& c : cases) {
        // The short records on both sides show that dropping the middle line harms neither
        // neighbour.
        Reading r = ReadInMemory("a=1\r\n" + c.Line + "\r\nb=2\r\n");
        ASSERT_EQ(r.Records.size(), c.Kept ? 3u : 2u) << c.Name;
        EXPECT_EQ(r.Records.front(), (Record{"a", {"1"}})) << c.Name;
        EXPECT_EQ(r.Records.back(), (Record{"b", {"2"}})) << c.Name;
        EXPECT_EQ(r.End, 0) << c.Name;
    }
}

// Three ways to be too long: a single value that makes 1 + 1022 + 2 = 1025 bytes, a twentieth
// value of 1024 bytes after nineteen empty ones, and a key of 3003 bytes. No part of them may
// appear as a record.
TEST(RecordReader, OverlongRecordIsSkippedWhole)
{
    std::string tooLong(RecordReader::MaxLineBytes - 2, 'v');
    std::string longValues = std::string(19, ',') + std::string(RecordReader::MaxLineBytes, 'v');
    Reading r = ReadAll("a=1\nk=" + tooLong + "\nc=" + longValues + "\nkey" + std::string(3000, 'k') + "=1\nb=2\n");
    EXPECT_EQ(r.Records, (std::vector<Record>{{"a", {"1"}}, {"b", {"2"}}}));
    EXPECT_EQ(r.End, 0);
}

TEST(RecordReader, ValuesPastTheTwentiethAreIgnored)
{
    // However long they are: they are never stored.
    Reading many = ReadAll("c=" + std::string(RecordReader::MaxLineBytes * 2, ',') + "\n");
    ASSERT_EQ(many.Records.size(), 1u);
    EXPECT_EQ(many.Records[0].Values, std::vector<std::string>(RecordReader::MaxRecordValues, ""));
    // The twentieth value ends one to a few blocks before the line limit, the
    // ones after it run past the limit.
    for (int before : {24, 40, 56, 72}) {
        std::string first(static_cast<size_t>(RecordReader::MaxLineBytes - before), 'v');
        Reading nearLimit =
            ReadAll("n=" + first + std::string(RecordReader::MaxRecordValues, ',') + std::string(100, 'x') + "\n");
        ASSERT_EQ(nearLimit.Records.size(), 1u) << before;
        std::vector<std::string> firstThenEmpty(RecordReader::MaxRecordValues, "");
        firstThenEmpty[0] = first;
        EXPECT_EQ(nearLimit.Records[0].Values, firstThenEmpty) << before;
    }
    std::string line = "k=";
    std::vector<std::string> expected;
    // Writes 25 numbered values but expects 20, so that a shifted or overwritten value would show.
    for (int i = 1; i <= 25; ++i) {
        line += std::to_string(i) + (i < 25 ? "," : "\n");
        if (i <= RecordReader::MaxRecordValues) expected.push_back(std::to_string(i));
    }
    Reading r = ReadAll(line + "b=2\n");
    ASSERT_EQ(r.Records.size(), 2u);
    EXPECT_EQ(r.Records[0].Values, expected);
    EXPECT_EQ(r.Records[1], (Record{"b", {"2"}}));
}

// Texts made of the bytes that matter, in runs that straddle the tokeniser's
// blocks and the line limit, against the rules written out plainly.
TEST(RecordReader, MatchesTheRulesOnGeneratedTexts)
{
    const std::string pieces[] = {"key", "=", ",", "\"", "\r\n", "\n", "\r", "#", "ＭＳ ゴシック", " ",
                                  std::string(25, ','), "-12"};
    // A fixed seed, with a generator whose sequence the C++ standard lays down, gives the same
    // texts on every run, so a failing round can be repeated.
    std::mt19937 random(8);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        int parts = static_cast<int>(random() % 60);
        for (int i = 0; i < parts; ++i) {
            // 0 to 11 pick one of the twelve pieces, 12 to 14 a run of up to 39 equal letters, and
            // 15 a run of 984 to 1043 letters, which falls on either side of the line limit.
            unsigned choice = random() % 16;
            if (choice < 12) {
                text += pieces[choice];
            } else {
                size_t length = choice < 15 ? random() % 40 : RecordReader::MaxLineBytes - 40 + random() % 60;
                text += std::string(length, static_cast<char>('a' + random() % 3));
            }
        }
        // An empty string means that reader and reference agree. ASSERT stops at the first
        // difference and prints its text.
        ASSERT_EQ(DifferenceFromReference(text.data(), text.size()), "") << "round " << round << ": " << text;
    }
}

// A key that fits with too few values reports TooFewValues; one that fits no keyword asked about
// reports UnknownKey. The key with the byte 0x11 guards the case folding: 0x11 and the digit 1,
// 0x31, differ in the same bit as small and capital letters, so setting that bit blindly would
// make them equal.
TEST(RecordMatch, KeywordInAnyCaseWithEnoughValuesAndWhyNoneMatched)
{
    struct {
        const char* Key;
        int Count;
        bool Expected;
        SkipReason Miss;
    } cases[] = {
        {"sharepos1", 2, true, R::TooFewValues},     {"SharePos1", 5, true, R::TooFewValues},
        {"sharepos1", 1, false, R::TooFewValues},    {"sharepos", 2, false, R::UnknownKey},
        {"sharepos12", 2, false, R::UnknownKey},     {"sharepos1 ", 2, false, R::UnknownKey},
        {"sharepos\x11", 2, false, R::UnknownKey},   {"", 2, false, R::UnknownKey},
        {"ｓharepos1", 2, false, R::UnknownKey},
    };
    for (const auto& c : cases) {
        RecordMatch match(c.Key, c.Count);
        // Asks about another keyword first, as a chain of tests does, so that a miss there must
        // not spoil the next answer or its reason.
        EXPECT_FALSE(match.Is("alpha", 1)) << c.Key;
        EXPECT_EQ(match.Is("sharepos1", 2), c.Expected) << c.Key << " " << c.Count;
        // Miss is looked at only when nothing matched; in the matching rows the reason is just a
        // filler.
        if (!c.Expected) {
            EXPECT_EQ(match.Miss(), c.Miss) << c.Key << " " << c.Count;
        }
    }
    // Every letter from a to z matches its capital (size, fixpos, ...).
    EXPECT_TRUE(RecordMatch("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1).Is("abcdefghijklmnopqrstuvwxyz", 1));
}

// Leading white space and one sign are taken, then digits up to the first other byte, so 0x1f
// gives 0 and 12abc gives 12. Large numbers wrap modulo 2 to the 32nd instead of stopping at the
// limit: 4294967295 becomes -1, and 3000000000 becomes 3000000000 - 4294967296 = -1294967296. No
// digits at all, or a null pointer, gives 0.
TEST(ReadNumber, DecimalRules)
{
    struct {
        const char* Text;
        int32_t Expected;
    } cases[] = {
        {"42", 42},          {"  \t\r\n\v\f-17", -17}, {"+5", 5},
        {"12abc", 12},       {"abc", 0},               {"", 0},
        {"0x1f", 0},         {"- 3", 0},               {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN}, {"4294967295", -1}, {"3000000000", static_cast<int32_t>(3000000000u)},
        {"99999999999999999999", static_cast<int32_t>(1661992959u)},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadNumber(c.Text), c.Expected) << c.Text;
    EXPECT_EQ(ReadNumber(nullptr), 0);
}

} // namespace
