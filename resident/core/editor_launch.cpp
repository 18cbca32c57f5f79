/*
 * Builds the strings for starting the panel editor, without checking that any file exists.
 */
#include "resident/core/editor_launch.h"

#include "engine/core/cp932_text.h"

std::string EditorProgramPath(const std::string& toolProgramPath)
{
    return FolderPart(toolProgramPath.c_str()) + "qbdedit.exe";
}

// The quotes keep a path containing blanks together as one argument.
std::string EditorCommandLine(const std::string& panelFullPath) { return "qbdedit.exe \"" + panelFullPath + "\""; }

std::string RowPanelPath(const std::string& panelFile) { return "panel\\" + panelFile; }
