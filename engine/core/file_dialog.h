#pragma once
#include <string>

// Which of the system's file dialogs, and what it lets the user name.
enum FileDialogKind {
    FileOpen,       // the file must exist
    FileOpenOrNew,  // an existing file, or the name of one to be made
    FileSave,       // asks before overwriting
};

// What the system's file open and save dialogs are asked to show.
struct FileDialogRequest {
    FileDialogKind Kind;
    const char* Title;
    const char* FilterName;
    const char* FilterPattern;
    const char* DefaultExtension;
    const char* InitialFolder;  // none: the dialog's own choice
    std::string InitialFile;
};

enum FileChoice { FileCancelled, FileChosen, FileTooLong };
