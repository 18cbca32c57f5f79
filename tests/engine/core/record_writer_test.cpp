/*
 * Checks the lines RecordWriter builds and that RecordReader reads the same values back from them.
 * The first test runs a table in which each lambda drives a fresh writer through Begin, the value
 * calls and End, and compares the whole text with one expected line plus CRLF. The second hands
 * the text of a two-record writer to a reader, which returns the records in the order written.
 */
#include "engine/core/record_writer.h"

#include "engine/core/record_reader.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

namespace {

struct WriterCase {
    const char* Name;
    std::function<void(RecordWriter&)> Write;
    std::string Line;  // without its line break
};

const std::string Wide = "\x82\xa0";  // one double-byte character

TEST(RecordWriter, WritesEachKindOfValueByItsRule)
{
    // What fills a line to its limit beside k="keep","...",1 and beside k="...",1.
    const std::string fillBesideKeep(RecordWriter::LineLimit - 13, 'x');
    const std::string fillAlone(RecordWriter::LineLimit - 6, 'x');
    const WriterCase cases[] = {
        {"no values", [](RecordWriter& w) { w.Begin("k").End(); }, "k="},
        {"numbers in decimal, signed and unsigned",
         [](RecordWriter& w) { w.Begin("n").Number(INT32_MIN).Number(0).Unsigned(UINT32_MAX).End(); },
         "n=-2147483648,0,4294967295"},
        {"text quoted", [](RecordWriter& w) { w.Begin("t").Text("a,b c", 10).Number(7).End(); }, "t=\"a,b c\",7"},
        {"quotes and line breaks left out of a text",
         [](RecordWriter& w) { w.Begin("t").Text("say \"hi\"\r\nnow", 20).End(); }, "t=\"say hinow\""},
        {"text cut to its limit between whole characters",
         [](RecordWriter& w) { w.Begin("t").Text(("ab" + Wide + "c").c_str(), 3).End(); }, "t=\"ab\""},
        {"bare text without quotes", [](RecordWriter& w) { w.Begin("b").BareText("C:\\a b.wav", 99).End(); },
         "b=C:\\a b.wav"},
        {"bare text quoted when it holds a comma",
         [](RecordWriter& w) { w.Begin("b").BareText("a,\"b\"", 99).End(); }, "b=\"a,b\""},
        {"an empty text still quoted", [](RecordWriter& w) { w.Begin("t").Text("", 5).Text(nullptr, 5).End(); },
         "t=\"\",\"\""},
        {"a new record starts without the last one's values",
         [](RecordWriter& w) { w.Begin("a").Number(1); w.Begin("b").Number(2).End(); }, "b=2"},
        {"an overlong line loses the end of its last text only",
         [&](RecordWriter& w) {
             // The fixed parts take 13 bytes: 2 for k=, 6 for "keep", 1 for the comma, 2 for the
             // long text's quotes and 2 for ,1. The fill takes the rest, so exactly the three y
             // are lost. The 2000 must not be below the fill's length, or it would cut before the
             // line limit does.
             w.Begin("k").Text("keep", 9).Text((fillBesideKeep + "yyy").c_str(), 2000).Number(1).End();
         },
         "k=\"keep\",\"" + fillBesideKeep + "\",1"},
        {"an overlong line is never cut inside a character",
         [&](RecordWriter& w) {
             // With one x less than a full line, a single byte is left. The two-byte character
             // goes as a whole, and the line ends one byte short of LineLimit.
             w.Begin("k").Text((fillAlone.substr(1) + Wide + "z").c_str(), 2000).Number(1).End();
         },
         "k=\"" + fillAlone.substr(1) + "\",1"},
    };
    for (const WriterCase& c : cases) {
        RecordWriter writer;
        c.Write(writer);
        EXPECT_EQ(writer.FileText(), c.Line + "\r\n") << c.Name;
        // LineLimit does not count the line break, hence the two extra bytes.
        EXPECT_LE(writer.FileText().size(), RecordWriter::LineLimit + 2) << c.Name;
    }
}

TEST(RecordWriter, WhatItWritesReadsBackAsTheSameValues)
{
    RecordWriter writer;
    writer.Begin("panel").Text("a, b", 20).BareText("c:\\x.wav", 20).Number(-5).Unsigned(4000000000u).End();
    writer.Begin("click").BareText("d,e", 20).End();
    RecordReader reader;
    ASSERT_EQ(reader.OpenText(writer.FileText().data(), writer.FileText().size()), 0);
    const char* key;
    const char* values[RecordReader::MaxRecordValues];
    ASSERT_EQ(reader.NextRecord(&key, values), 4);
    EXPECT_STREQ(key, "panel");
    EXPECT_STREQ(values[0], "a, b");
    EXPECT_STREQ(values[1], "c:\\x.wav");
    EXPECT_EQ(ReadNumber(values[2]), -5);
    // The cast works modulo 2^32, so a value read back as -294967296 still equals 4000000000.
    EXPECT_EQ(static_cast<uint32_t>(ReadNumber(values[3])), 4000000000u);
    ASSERT_EQ(reader.NextRecord(&key, values), 1);
    EXPECT_STREQ(values[0], "d,e");
    EXPECT_EQ(reader.NextRecord(&key, values), 0);
}

} // namespace
