#include "engine/core/last_file_read.h"

#include "engine/core/cp932_text.h"
#include "engine/core/file_replace.h"

void LastFileRead::Take(const char* path, const ReadReport& report)
{
    TheReport = report;
    if (path != nullptr && !report.IsWhole()) {
        BackupDue = path;
    } else {
        BackupDue.clear();
    }
}

int LastFileRead::BeforeSave(const char* path)
{
    // Windows names files without regard to case.
    if (BackupDue.empty() || !EqualsNoCase(BackupDue.c_str(), path)) return 0;
    // A file gone since the read holds nothing to lose.
    if (CopyFileOver(path, BackupName(path).c_str()) == CopyResult::Failed) return -1;
    BackupDue.clear();
    return 0;
}
