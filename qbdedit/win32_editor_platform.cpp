/*
 * Carries out the editor's folder, path, message and chooser requests through the ANSI Windows
 * calls. The choosers work on local buffers or structures and write the caller's value only after
 * a confirmed choice, so a cancelled dialog leaves the path, colour or font as it was.
 */
#include "win32_editor_platform.h"

#include <windows.h>
#include <commdlg.h>

#include <cstring>

// AskFont copies bytes between the two structures, so a difference in size would overrun one of
// them.
static_assert(sizeof(LogFontA) == sizeof(LOGFONTA), "LogFontA has the layout of LOGFONTA");
// AskColour hands the caller's uint32_t array to Windows as COLORREF values.
static_assert(sizeof(COLORREF) == sizeof(uint32_t), "colours are 32-bit values");

bool Win32EditorPlatform::SetCurrentFolder(const char* folder) { return ::SetCurrentDirectoryA(folder) != 0; }

bool Win32EditorPlatform::GetFullPath(const char* path, std::string* fullPath)
{
    char buffer[MAX_PATH] = {};
    DWORD length = ::GetFullPathNameA(path, sizeof buffer, buffer, nullptr);
    // 0 means failure; a buffer that is too small gives the size needed instead, so any length of
    // 260 or more means that nothing usable was written. fullPath is then left alone.
    if (length == 0 || length >= sizeof buffer) return false;
    *fullPath = buffer;
    return true;
}

void Win32EditorPlatform::ShowMessage(WindowHandle owner, const char* text)
{
    ::MessageBoxA(static_cast<HWND>(owner), text, nullptr, MB_OK);
}

// The filter list: name and pattern, each ended by a zero, and one more zero.
static std::string FilterList(const FileDialogRequest& request)
{
    std::string filter = request.FilterName;
    // Appended as a character, because the literal "\0" would count as an empty string and add
    // nothing.
    filter += '\0';
    filter += request.FilterPattern;
    filter += '\0';
    // The closing extra zero is the string's own terminator, which c_str() includes.
    return filter;
}

FileChoice Win32EditorPlatform::AskFileName(WindowHandle owner, const FileDialogRequest& request, std::string* path)
{
    char file[MAX_PATH] = {};
    // Copies at most 259 bytes; the last one stays zero from the initialisation, so a longer name
    // is cut but still terminated.
    std::strncpy(file, request.InitialFile.c_str(), sizeof file - 1);
    // Kept in a local because the dialog structure only points into it until the call returns.
    std::string filter = FilterList(request);
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = static_cast<HWND>(owner);
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = file;
    dialog.nMaxFile = sizeof file;
    dialog.lpstrInitialDir = request.InitialFolder;
    dialog.lpstrTitle = request.Title;
    dialog.lpstrDefExt = request.DefaultExtension;
    dialog.Flags = OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR |
                   (request.Save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    BOOL chosen = request.Save ? ::GetSaveFileNameA(&dialog) : ::GetOpenFileNameA(&dialog);
    if (chosen) {
        *path = file;
        return FileChosen;
    }
    // A plain cancel reports no extended error. Any error other than the short buffer is also
    // answered as FileCancelled.
    return ::CommDlgExtendedError() == FNERR_BUFFERTOOSMALL ? FileTooLong : FileCancelled;
}

bool Win32EditorPlatform::AskColour(WindowHandle owner, uint32_t* colour, uint32_t* customColours)
{
    CHOOSECOLORA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = static_cast<HWND>(owner);
    dialog.rgbResult = *colour;
    // Must point to 16 colours, which the dialog both shows and updates.
    dialog.lpCustColors = reinterpret_cast<COLORREF*>(customColours);
    dialog.Flags = CC_FULLOPEN | CC_RGBINIT;
    if (!::ChooseColorA(&dialog)) return false;
    *colour = dialog.rgbResult;
    return true;
}

bool Win32EditorPlatform::AskFont(WindowHandle owner, LogFontA* font)
{
    LOGFONTA chosen;
    std::memcpy(&chosen, font, sizeof chosen);
    CHOOSEFONTA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = static_cast<HWND>(owner);
    dialog.lpLogFont = &chosen;
    dialog.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
    // Only the starting colour; the colour picked in the dialog is not handed back.
    dialog.rgbColors = RGB(0, 0, 0);
    if (!::ChooseFontA(&dialog)) return false;
    // The face name comes back terminated within its 32 bytes.
    std::memcpy(font, &chosen, sizeof chosen);
    return true;
}
