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

    // The value count of the next record, 0 at the end.
    int Next(ReferenceRecord& record)
    {
        for (;;) {
            size_t lineEnd = Pos;
            while (lineEnd < Size && Text[lineEnd] != '\r' && Text[lineEnd] != '\n') ++lineEnd;
            bool empty = lineEnd == Pos;
            bool comment = !empty && Text[Pos] == '#';
            if (lineEnd == Size) {
                // An unfinished last line does not count.
                if (!empty && !comment) Skip(SkipReason::NoLineEnd);
                Pos = Size;
                return 0;
            }
            int result = empty || comment ? 0 : Tokenise(Pos, lineEnd, record);
            int line = Line;
            bool crLf = Text[lineEnd] == '\r' && lineEnd + 1 < Size && Text[lineEnd + 1] == '\n';
            Pos = lineEnd + (crLf ? 2 : 1);
            ++Line;
            if (result > 0) return result;
            if (result < 0) Skips.push_back(SkippedLine{line, static_cast<SkipReason>(-1 - result)});
        }
    }

    // Every line passed over so far, in order.
    std::vector<SkippedLine> Skips;

private:
    void Skip(SkipReason reason) { Skips.push_back(SkippedLine{Line, reason}); }

    static int Passed(SkipReason reason) { return -1 - static_cast<int>(reason); }

    // The value count, or the negative code of why the line is passed over.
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
        if (quoting) return Passed(SkipReason::UnterminatedQuote);
        if (inKey) return Passed(SkipReason::NoEquals);
        if (record.Values.size() > RecordReader::MaxRecordValues) record.Values.resize(RecordReader::MaxRecordValues);
        size_t bytes = record.Key.size() + 1;
        for (const std::string& value : record.Values) bytes += value.size() + 1;
        return bytes <= RecordReader::MaxLineBytes ? static_cast<int>(record.Values.size()) : Passed(SkipReason::TooLong);
    }
    const char* Text;
    size_t Size;
    size_t Pos = 0;
    int Line = 1;
};

// The first difference between a reader's report and the lines the rules pass over, or "".
inline std::string ReportDifference(const ReadReport& report, const std::vector<SkippedLine>& skips)
{
    if (report.CutShort) return "the report says cut short";
    if (report.Skipped != static_cast<int>(skips.size())) {
        return std::to_string(report.Skipped) + " lines passed over instead of " + std::to_string(skips.size());
    }
    for (int i = 0; i < report.Skipped && i < ReadReport::KeptLines; ++i) {
        const SkippedLine& seen = report.First[i];
        const SkippedLine& expected = skips[static_cast<size_t>(i)];
        if (seen.Line != expected.Line || seen.Reason != expected.Reason) {
            return "skipped line " + std::to_string(i) + ": line " + std::to_string(seen.Line) + " reason " +
                   std::to_string(static_cast<int>(seen.Reason)) + " instead of line " + std::to_string(expected.Line) +
                   " reason " + std::to_string(static_cast<int>(expected.Reason));
        }
    }
    return "";
}

// What the caller of the reader sees of a token: the text up to its first zero byte.
inline bool SeenAs(const char* seen, const std::string& token) { return token.compare(0, token.find('\0'), seen) == 0; }

// The first difference between what the reader hands out for text, and the
// lines it passes over, and what the rules say, or "" when there is none.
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
        if (n <= 0) {
            if (reader.NextRecord(&key, values) != n) return "the end is not kept";
            return ReportDifference(reader.LastReport(), reference.Skips);
        }
        if (!SeenAs(key, record.Key)) return where + " has another key";
        for (int i = 0; i < n; ++i) {
            if (!SeenAs(values[i], record.Values[static_cast<size_t>(i)])) return where + " differs in value " + std::to_string(i);
        }
    }
}
