#include "resident/core/panel_file_choice.h"

#include "engine/core/cp932_text.h"

#include <cstring>

namespace {

// A folder path that ends with its separator, as a drive root does.
bool EndsWithSeparator(const std::string& folder)
{
    return !folder.empty() && FolderPart(folder.c_str()).size() == folder.size();
}

}  // namespace

std::string PanelFolderPath(const std::string& programFolder)
{
    return programFolder + (EndsWithSeparator(programFolder) ? "panel" : "\\panel");
}

std::string InitialPanelFileName(const std::string& programFolder, const std::string& boxText)
{
    if (boxText.empty()) return "";
    return PanelFolderPath(programFolder) + "\\" + boxText;
}

std::string WithPanelExtension(const std::string& name)
{
    // A dot is never the second byte of a double-byte character.
    const char* dot = std::strrchr(FileNamePart(name.c_str()), '.');
    if (dot == nullptr) return name + ".pnl";
    return dot[1] == '\0' ? name + "pnl" : name;
}

bool PanelFileInFolder(const std::string& programFolder, const std::string& chosenPath, std::string* relativeName)
{
    std::string prefix = PanelFolderPath(programFolder) + "\\";
    if (chosenPath.size() <= prefix.size()) return false;
    if (!StartsWithNoCase(chosenPath.c_str(), prefix.c_str())) return false;
    *relativeName = chosenPath.substr(prefix.size());
    return true;
}
