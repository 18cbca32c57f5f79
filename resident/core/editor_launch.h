#pragma once
#include <string>

// How the configuration dialog starts the panel editor for a row's panel file.

// The editor beside the tool's own program file: named in full, so that no
// other qbdedit.exe (in the current folder or on the path) is started instead.
std::string EditorProgramPath(const std::string& toolProgramPath);
// qbdedit.exe, a blank, then the panel file's full path in double quotes.
std::string EditorCommandLine(const std::string& panelFullPath);
// "panel\<row's file>", relative to the program folder.
std::string RowPanelPath(const std::string& panelFile);
