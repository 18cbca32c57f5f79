#pragma once
#include <windows.h>

#include <string>

// The system's file-open dialog for one existing file, leaving the current
// folder alone. path holds the initial file name and, after OK, the chosen one.
// The filter is the dialog's list of pairs, each ended by a zero byte.
bool AskOpenFileName(HWND owner, const char* filter, const char* initialFolder, const char* title,
                     const char* defaultExtension, std::string* path);

// The text of a dialog control, at most maxChars characters.
std::string DialogItemText(HWND dialog, int id, int maxChars);
