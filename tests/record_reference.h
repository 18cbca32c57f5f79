#pragma once
#include "engine/core/record_reader.h"

#include <string>
#include <vector>

// The record rules written out byte by byte, line by line, the plain way, to
// hold the reader's block-wise tokeniser against.
struct ReferenceRecord {
    std::string Key;
    std::vector<std::string> Values;
};

class ReferenceReader {
public:
    ReferenceReader(const char* text, size_t size) : Text(text), Size(size) {}

    // The value count of the next record, 0 at the end, -2 for a line that
    // ends inside quotes.
    int Next(ReferenceRecord& record)
    {
        for (;;) {
            size_t lineEnd = Pos;
            while (lineEnd < Size && Text[lineEnd] != '\r' && Text[lineEnd] != '\n') ++lineEnd;
            if (lineEnd == Size) return 0;  // an unfinished last line does not count
            int result = Text[Pos] == '#' ? 0 : Tokenise(Pos, lineEnd, record);
            if (result == -2) return -2;
            Pos = lineEnd + 1;
            if (result > 0) return result;
        }
    }

private:
    // The value count, 0 for a line that is no record or does not fit.
    int Tokenise(size_t start, size_t lineEnd, ReferenceRecord& record) const
    {
        record.Key.clear();
        record.Values.clear();
        bool inKey = true;
        bool quoting = false;
        for (size_t i = start; i < lineEnd; ++i) {
            char byte = Text[i];
            if (inKey) {
                if (byte == '=') {
                    inKey = false;
                    record.Values.emplace_back();
                } else {
                    record.Key += byte;
                }
            } else if (byte == '"') {
                quoting = !quoting;
            } else if (byte == ',' && !quoting) {
                record.Values.emplace_back();
            } else {
                record.Values.back() += byte;
            }
        }
        if (quoting) return -2;
        if (inKey) return 0;
        if (record.Values.size() > RecordReader::MaxRecordValues) record.Values.resize(RecordReader::MaxRecordValues);
        size_t bytes = record.Key.size() + 1;
        for (const std::string& value : record.Values) bytes += value.size() + 1;
        return bytes <= RecordReader::MaxLineBytes ? static_cast<int>(record.Values.size()) : 0;
    }
    const char* Text;
    size_t Size;
    size_t Pos = 0;
};

// What the caller of the reader sees of a token: the text up to its first zero byte.
inline bool SeenAs(const char* seen, const std::string& token) { return token.compare(0, token.find('\0'), seen) == 0; }

// The first difference between what the reader hands out for text and what
// the rules say, or "" when there is none.
inline std::string DifferenceFromReference(const char* text, size_t size)
{
    RecordReader reader;
    if (reader.OpenText(text, size) != 0) return size == 0 ? "" : "OpenText failed";
    ReferenceReader reference(text, size);
    ReferenceRecord record;
    const char* key;
    const char* values[RecordReader::MaxRecordValues];
    for (int index = 0;; ++index) {
        int expected = reference.Next(record);
        int n = reader.NextRecord(&key, values);
        std::string where = "record " + std::to_string(index);
        if (n != expected) return where + ": " + std::to_string(n) + " instead of " + std::to_string(expected);
        if (n <= 0) return reader.NextRecord(&key, values) == n ? "" : "the end is not kept";
        if (!SeenAs(key, record.Key)) return where + " has another key";
        for (int i = 0; i < n; ++i) {
            if (!SeenAs(values[i], record.Values[static_cast<size_t>(i)])) return where + " differs in value " + std::to_string(i);
        }
    }
}
