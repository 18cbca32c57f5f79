/*
 * Gives code written against the EditorPlatform interface its files, messages and common dialogs
 * on Windows. The class holds no state: what a call needs comes with its arguments, and results go
 * back through return values and pointers.
 */
#pragma once
#include "qbdedit/core/editor_platform.h"

// The editor's system calls made with the real Windows API.
class Win32EditorPlatform : public EditorPlatform {
public:
    bool SetCurrentFolder(const char* folder) override;
    bool GetFullPath(const char* path, std::string* fullPath) override;
    bool FileMissing(const char* path) override;
    std::string ErrorText(uint32_t error) override;
    void ShowMessage(WindowHandle owner, const char* text) override;
    FileChoice AskFileName(WindowHandle owner, const FileDialogRequest& request, std::string* path) override;
    bool AskColour(WindowHandle owner, uint32_t* colour, uint32_t* customColours) override;
    bool AskFont(WindowHandle owner, LogFontA* font) override;
};
