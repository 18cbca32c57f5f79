/*
 * Builds the texts shown when a document fails to load or save, or loads with lines left out.
 * Paths pass through FoldedPath, which counts bytes in CP932 and never splits a two-byte
 * character.
 */
#include "qbdedit/core/document_messages.h"

#include "engine/core/cp932_text.h"
#include "engine/core/last_file_read.h"
#include "engine/core/read_report_text.h"

std::string FoldedPath(const std::string& path)
{
    std::string folded, line;
    size_t afterBackslash = 0;  // where line may break; 0: nowhere
    for (size_t i = 0; i < path.size();) {
        size_t width = IsCp932LeadByte(static_cast<unsigned char>(path[i])) && i + 1 < path.size() ? 2 : 1;
        // With 64 bytes in the line and its last backslash as byte 50, the next character cuts
        // after byte 50, and the other 14 bytes start the next line.
        if (line.size() + width > PathLineBytes) {
            size_t cut = afterBackslash != 0 ? afterBackslash : line.size();
            folded += line.substr(0, cut) + "\n";
            line.erase(0, cut);
            afterBackslash = 0;
        }
        line.append(path, i, width);
        // A CP932 trail byte can equal the backslash code, so only single-byte characters count as
        // a place to break.
        if (width == 1 && path[i] == '\\') afterBackslash = line.size();
        i += width;
    }
    return folded + line;
}

std::string ReadFailedText(const std::string& path) { return std::string(ReadFailedMessage) + "\n" + FoldedPath(path); }

std::string SaveFailedText(const std::string& path, const std::string& reason)
{
    return std::string(SaveFailedMessage) + "\n" + FoldedPath(path) + "\n" + reason;
}

std::string SkippedLinesText(const std::string& path, const ReadReport& report)
{
    if (report.Skipped == 0) return "";
    std::string text = "パネルファイルの次の行を読み飛ばしました\n" + FoldedPath(path) + "\n\n";
    int listed = report.Skipped < ListedSkippedLines ? report.Skipped : ListedSkippedLines;
    for (int i = 0; i < listed; ++i) text += SkippedLineText(report.First[i]) + "\n";
    // With 5 lines listed out of 8 skipped, this gives 3.
    if (report.Skipped > listed) text += "ほかに" + std::to_string(report.Skipped - listed) + "行あります\n";
    return text + "\n上書き保存するとこれらの行は消えます。元のファイルは" + FileNamePart(BackupName(path).c_str()) +
           "に残ります";
}
