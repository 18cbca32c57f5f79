#pragma once
#include <cstdint>

// Reader of every file of the system: records "key=value,value,..." one per
// line, with double quotes protecting commas. The whole file is read at once;
// records are tokenised in place into a fixed line buffer, so reading a record
// never allocates.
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

    int OpenFile(const char* path);
    // Returns the number of values (1..MaxRecordValues) with key and values[0..n-1]
    // pointing into the line buffer; 0 at the end; -1 without text; -2 when a
    // line ends inside quotes.
    int NextRecord(const char** key, const char* values[MaxRecordValues]);

private:
    void ReleaseText();

    char* Text = nullptr;
    long TextSize = 0;
    long Cursor = 0;
    char Line[MaxLineBytes];
};

// Signed decimal with leading white space and optional sign; no digits reads as
// 0. Numbers beyond 32 bits wrap modulo 2^32, so "4294967295" reads as -1.
int32_t ReadNumber(const char* text);
