#pragma once
#include "engine/core/file_dialog.h"
#include "engine/core/panel.h"
#include "engine/core/platform.h"

#include <cstdint>
#include <string>

// The system calls the editor makes outside the panel engine. The Windows
// build implements them with the real API; tests use a recording fake.
class EditorPlatform {
public:
    virtual ~EditorPlatform() = default;

    virtual bool SetCurrentFolder(const char* folder) = 0;
    // The path made absolute against the current directory; false when that
    // fails or does not fit in MaxPathChars.
    virtual bool GetFullPath(const char* path, std::string* fullPath) = 0;
    // True only when the system says there is no such file (nor its folder):
    // a file that is there but cannot be looked at is not missing.
    virtual bool FileMissing(const char* path) = 0;
    // The system's words for a file error (LastFileError).
    virtual std::string ErrorText(uint32_t error) = 0;
    // A message box with only an OK button; owner may be none.
    virtual void ShowMessage(WindowHandle owner, const char* text) = 0;
    // The current directory stays as it is. FileTooLong: the chosen path does
    // not fit in MaxPathChars.
    virtual FileChoice AskFileName(WindowHandle owner, const FileDialogRequest& request, std::string* path) = 0;
    // Colours in the system's 0x00BBGGRR layout; customColours holds 16.
    virtual bool AskColour(WindowHandle owner, uint32_t* colour, uint32_t* customColours) = 0;
    // Changes font only when the user chose one.
    virtual bool AskFont(WindowHandle owner, LogFontA* font) = 0;
};
