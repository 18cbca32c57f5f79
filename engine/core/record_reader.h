#pragma once
#include "engine/core/read_report.h"

#include <cstddef>
#include <cstdint>

// Reader of every file of the system: records "key=value,value,..." one per
// line, with double quotes protecting commas within a line. The whole file is
// read at once; records are tokenised in place into a fixed line buffer, so
// reading a record never allocates. A line that yields no record is passed
// over and noted in the report, and reading goes on with the next line.
class RecordReader {
public:
    static constexpr int MaxLineBytes = 1024;
    static constexpr int MaxRecordValues = 20;
    // Files are held in memory whole; nothing the system writes comes near this.
    static constexpr long MaxFileBytes = 16 * 1024 * 1024;

    RecordReader() = default;
    ~RecordReader();
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    // -1 when there is no text: no file, an empty one, or one that cannot be
    // read whole (the report then says it was cut short).
    int OpenFile(const char* path);
    // Reads the records of text[0..size), which the caller keeps unchanged until
    // it is done with the reader; -1 when there is no text.
    int OpenText(const char* text, size_t size);
    // Returns the number of values (1..MaxRecordValues) with key and values[0..n-1]
    // pointing into the line buffer; 0 at the end; -1 without text.
    int NextRecord(const char** key, const char* values[MaxRecordValues]);
    // Notes the record NextRecord gave last as passed over by the caller.
    void SkipRecord(SkipReason reason) { Report.Skip(LineAt(RecordStart), reason); }
    // What the reading of the text opened last has passed over so far.
    const ReadReport& LastReport() const { return Report; }

    // The tokeniser looks at the text in blocks of this many bytes: it finds
    // the bytes that end or split a token all at once and copies the runs
    // between them as whole blocks.
    static constexpr int BlockBytes = 16;

private:
    void ReleaseText();
    // The line number of the line that starts at offset, no lower than the one asked for before.
    int LineAt(size_t offset);
    int TokeniseLine(const char*& text, const char* end, const char* values[MaxRecordValues]);

    char* Owned = nullptr;  // what OpenFile read
    const char* Text = nullptr;
    size_t TextSize = 0;
    size_t Cursor = 0;
    size_t RecordStart = 0;  // where the line of the record given last starts
    // Line ends are counted only when a line is passed over, up to that line.
    size_t CountedTo = 0;
    int CountedLineEnds = 0;
    ReadReport Report;
    // The line of MaxLineBytes with room around it: the tokeniser copies whole
    // blocks and looks only afterwards where the line ends, so a block that
    // starts at the limit and one copied again after a quote in it run past
    // the line; a quote left out moves what follows it one byte back, into
    // the room before the line.
    char Line[BlockBytes + MaxLineBytes + 2 * BlockBytes];
};

// One record held against a file's keywords in turn; when none takes it, it
// tells why.
class RecordMatch {
public:
    RecordMatch(const char* key, int count) : Key(key), Count(count) {}
    // Whether the record is the keyword's (compared without regard to case) and
    // has at least the values the keyword needs. Keywords are lower-case ASCII.
    bool Is(const char* keyword, int needed);
    // Too few values when the key was one of the keywords tried, else unknown.
    SkipReason Miss() const { return KeywordSeen ? SkipReason::TooFewValues : SkipReason::UnknownKey; }

private:
    const char* Key;
    int Count;
    bool KeywordSeen = false;
};

// Signed decimal with leading white space and optional sign; no digits reads as
// 0. Numbers beyond 32 bits wrap modulo 2^32, so "4294967295" reads as -1.
int32_t ReadNumber(const char* text);
