#pragma once
#include <cstdint>

// Why a reader passed over a line of a file; the next save drops such a line.
enum class SkipReason : uint8_t {
    NoLineEnd,          // the last line of the file has no line break
    UnterminatedQuote,  // the line ends inside double quotes
    NoEquals,           // no equals sign, so no record
    TooLong,            // more than the reader's line limit
    TooFewValues,       // a known key with fewer values than it needs
    NumberOutOfRange,   // an index or code the reader has no place for
    RepeatedKey,        // a later record of a key whose first record wins
    UnknownKey,
};

struct SkippedLine {
    int Line;  // 1-based, as an editor counts: CR LF, LF and CR each end a line
    SkipReason Reason;
};

// What one reading of a file passed over. Fixed in size, so that reading a
// file keeps to its own allocations whatever the file holds.
struct ReadReport {
    static constexpr int KeptLines = 10;

    SkippedLine First[KeptLines] = {};  // the first min(Skipped, KeptLines) skipped lines
    int Skipped = 0;               // every skipped line, also those past First
    bool CutShort = false;         // the file is there but was not read whole

    void Skip(int line, SkipReason reason)
    {
        if (Skipped < KeptLines) First[Skipped] = SkippedLine{line, reason};
        ++Skipped;
    }
    bool IsWhole() const { return Skipped == 0 && !CutShort; }
};
