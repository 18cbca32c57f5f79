#pragma once
#include "engine/core/file_dialog.h"

#include <windows.h>

// The dialog leaves the current directory as it is. FileTooLong: the chosen
// path does not fit in the dialog's buffer of 260 characters.
FileChoice RunFileDialog(HWND owner, const FileDialogRequest& request, std::string* path);

// What the user is told of a file name that code page 932 cannot hold.
extern const char UnmappedNameMessage[];
