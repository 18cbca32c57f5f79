#pragma once
#include "engine/core/read_report.h"

#include <ostream>
#include <vector>

// The skipped lines of a report in a form the test macros compare and print.
struct Skip {
    int Line;
    SkipReason Reason;
    bool operator==(const Skip& other) const { return Line == other.Line && Reason == other.Reason; }
};

inline std::ostream& operator<<(std::ostream& out, const Skip& s)
{
    return out << "{line " << s.Line << ", reason " << static_cast<int>(s.Reason) << "}";
}

// The skipped lines the report keeps; the count of all is the report's own.
inline std::vector<Skip> SkipsOf(const ReadReport& report)
{
    std::vector<Skip> skips;
    for (int i = 0; i < report.Skipped && i < ReadReport::KeptLines; ++i) {
        skips.push_back(Skip{report.First[i].Line, report.First[i].Reason});
    }
    return skips;
}
