#pragma once
#include <string>

// What the system's file open and save dialogs are asked to show.
struct FileDialogRequest {
    bool Save;  // save: asks before overwriting; open: the file must exist
    const char* Title;
    const char* FilterName;
    const char* FilterPattern;
    const char* DefaultExtension;
    const char* InitialFolder;  // none: the dialog's own choice
    std::string InitialFile;
};

enum FileChoice { FileCancelled, FileChosen, FileTooLong };
