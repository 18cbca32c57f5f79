#pragma once
#include "engine/core/read_report.h"

#include <string>

// Where the copy of a file that a save must not lose is kept: beside it.
inline std::string BackupName(const std::string& path) { return path + ".bak"; }

// What a program keeps of its last read of a file: the report, and whether the
// next save over that file must first keep the file as it is as <name>.bak.
// The copy is due when the read passed over lines or did not get the whole
// file, which the save would lose, and only until it is made: a later save in
// the same run would copy the file already rewritten.
class LastFileRead {
public:
    // After a read of the file at path, or of a text in memory (path nullptr).
    void Take(const char* path, const ReadReport& report);
    const ReadReport& Report() const { return TheReport; }
    // Before a save over path: 0 when it may go ahead, the copy made if one
    // was due; -1 when the copy failed.
    int BeforeSave(const char* path);

private:
    ReadReport TheReport;
    std::string BackupDue;  // the file read; empty when no copy is due
};
