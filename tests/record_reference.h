#pragma once
#include "record_reader.h"

#include <cstring>
#include <string>
#include <vector>

// The record rules written out byte by byte, line by line, the plain way, to
// hold the reader's block-wise tokeniser against.
struct ReferenceRecord {
    std::string Key;
    std::vector<std::string> Values;
};

struct ReferenceReading {
    std::vector<ReferenceRecord> Records;
    int End = 0;  // what ends the reading: 0 or -2
};

inline ReferenceReading ReadByReference(const std::string& text)
{
    ReferenceReading reading;
    size_t pos = 0;
    for (;;) {
        size_t lineEnd = text.find_first_of("\r\n", pos);
        if (lineEnd == std::string::npos) return reading;  // an unfinished last line does not count
        size_t start = pos;
        pos = lineEnd + 1;
        if (text[start] == '#') continue;
        ReferenceRecord record;
        bool inKey = true;
        bool quoting = false;
        for (size_t i = start; i < lineEnd; ++i) {
            char byte = text[i];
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
        if (quoting) {
            reading.End = -2;
            return reading;
        }
        if (inKey) continue;
        if (record.Values.size() > RecordReader::MaxRecordValues) record.Values.resize(RecordReader::MaxRecordValues);
        size_t bytes = record.Key.size() + 1;
        for (const std::string& value : record.Values) bytes += value.size() + 1;
        if (bytes > RecordReader::MaxLineBytes) continue;
        reading.Records.push_back(record);
    }
}

// What the caller of the reader sees of a token: the text up to its first zero byte.
inline std::string AsSeen(const std::string& token) { return token.substr(0, token.find('\0')); }

// The first difference between what the reader hands out for text and what
// the rules say, or "" when there is none.
inline std::string DifferenceFromReference(const char* data, size_t size)
{
    std::string text(data, size);
    ReferenceReading expected = ReadByReference(text);
    RecordReader reader;
    if (reader.OpenText(data, size) != 0) return size == 0 ? "" : "OpenText failed";
    const char* key;
    const char* values[RecordReader::MaxRecordValues];
    size_t index = 0;
    int n;
    while ((n = reader.NextRecord(&key, values)) > 0) {
        std::string where = "record " + std::to_string(index);
        if (index >= expected.Records.size()) return where + " is one too many";
        const ReferenceRecord& record = expected.Records[index++];
        if (static_cast<size_t>(n) != record.Values.size()) return where + " has another value count";
        if (key != AsSeen(record.Key)) return where + " has another key";
        for (int i = 0; i < n; ++i) {
            if (values[i] != AsSeen(record.Values[static_cast<size_t>(i)])) {
                return where + " differs in value " + std::to_string(i);
            }
        }
    }
    if (index != expected.Records.size()) return "record " + std::to_string(index) + " is missing";
    if (n != expected.End) return "the reading ends with " + std::to_string(n);
    if (reader.NextRecord(&key, values) != n) return "the end is not kept";
    return "";
}
