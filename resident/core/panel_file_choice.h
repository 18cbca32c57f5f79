#pragma once
#include <string>

// Panel files live in the panel folder of the program folder; the table
// names them relative to it.

// "<program folder>\panel", without doubling a backslash the folder ends with.
std::string PanelFolderPath(const std::string& programFolder);
// The file-open dialog's initial file name for the panel file box's text, or
// "" when the box is empty.
std::string InitialPanelFileName(const std::string& programFolder, const std::string& boxText);
// True, with the name relative to the panel folder, when the chosen path lies
// in that folder or below it; a folder beside it whose name merely begins with
// "panel" does not count.
bool PanelFileInFolder(const std::string& programFolder, const std::string& chosenPath, std::string* relativeName);
// The name with ".pnl" added when its file name has no extension of its own.
std::string WithPanelExtension(const std::string& name);
