/*
 * Carries out the editor's system requests through the wide Windows API. Paths and message texts
 * are widened on the way in; full paths and font names are turned into code page 932 on the way
 * out, and one that does not fit is refused. The colour and font pickers write the caller's value
 * only after an accepted choice.
 */
#include "qbdedit/win32/editor_platform.h"

#include "engine/core/dpi_scale.h"
#include "engine/win32/file_dialog.h"
#include "engine/win32/system_error_text.h"
#include "engine/win32/wide_text.h"

#include <windows.h>
#include <commdlg.h>

#include <cstring>

// AskFont casts between the two types and copies one over the other, which needs equal sizes.
static_assert(sizeof(LogFontA) == sizeof(LOGFONTA), "LogFontA has the layout of LOGFONTA");
static_assert(sizeof(COLORREF) == sizeof(uint32_t), "colours are 32-bit values");

static const char UnmappedFaceMessage[] = "このフォント名にはシフトJISにない文字があります";

bool Win32EditorPlatform::SetCurrentFolder(const char* folder) { return ::SetCurrentDirectoryW(Wide(folder).c_str()) != 0; }

bool Win32EditorPlatform::GetFullPath(const char* path, std::string* fullPath)
{
    wchar_t buffer[MAX_PATH] = {};
    DWORD length = ::GetFullPathNameW(Wide(path).c_str(), MAX_PATH, buffer, nullptr);
    // A result below MAX_PATH is the length without the terminator; for a longer path it is the
    // size needed, and the buffer holds no usable path.
    if (length == 0 || length >= MAX_PATH) return false;
    return Cp932(buffer, fullPath);
}

bool Win32EditorPlatform::FileMissing(const char* path)
{
    if (::GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES) return false;
    DWORD error = ::GetLastError();
    // Only these two errors show that nothing is there. After access denied, for instance, the
    // file may well exist, so the answer is false.
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

std::string Win32EditorPlatform::ErrorText(uint32_t error) { return SystemErrorText(error); }

void Win32EditorPlatform::ShowMessage(WindowHandle owner, const char* text)
{
    ::MessageBoxW(static_cast<HWND>(owner), Wide(text).c_str(), nullptr, MB_OK);
}

FileChoice Win32EditorPlatform::AskFileName(WindowHandle owner, const FileDialogRequest& request, std::string* path)
{
    return RunFileDialog(static_cast<HWND>(owner), request, path);
}

bool Win32EditorPlatform::AskColour(WindowHandle owner, uint32_t* colour, uint32_t* customColours)
{
    CHOOSECOLORW dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = static_cast<HWND>(owner);
    dialog.rgbResult = *colour;
    // The dialog reads and writes 16 custom colours through this pointer, so the caller's array
    // must hold that many.
    dialog.lpCustColors = reinterpret_cast<COLORREF*>(customColours);
    dialog.Flags = CC_FULLOPEN | CC_RGBINIT;
    if (!::ChooseColorW(&dialog)) return false;
    *colour = dialog.rgbResult;
    return true;
}

// The font dialog turns heights into points by the owner's screen DPI; the
// panel file keeps them at 96 DPI, so that 9 points is 12 pixels there.
static int FontDialogDpi(HWND owner)
{
    // A null owner gives the screen's device context; ReleaseDC must be given the same window as
    // GetDC.
    HDC screen = ::GetDC(owner);
    int dpi = screen != nullptr ? ::GetDeviceCaps(screen, LOGPIXELSY) : BaseDpi;
    if (screen != nullptr) ::ReleaseDC(owner, screen);
    return dpi;
}

bool Win32EditorPlatform::AskFont(WindowHandle owner, LogFontA* font)
{
    int dpi = FontDialogDpi(static_cast<HWND>(owner));
    LOGFONTW chosen = WideLogFont(reinterpret_cast<const LOGFONTA&>(*font));
    // A height of -12 at 96 DPI enters the dialog as -18 on a 144 DPI screen, so that it still
    // shows 9 points.
    chosen.lfHeight = ScaleFontHeight(font->lfHeight, dpi);
    chosen.lfWidth = ScaleFontHeight(font->lfWidth, dpi);
    CHOOSEFONTW dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = static_cast<HWND>(owner);
    dialog.lpLogFont = &chosen;
    dialog.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
    dialog.rgbColors = RGB(0, 0, 0);
    if (!::ChooseFontW(&dialog)) return false;
    // A face the panel file cannot name is not taken.
    LOGFONTA picked;
    if (!Cp932LogFont(chosen, &picked)) {
        ::MessageBoxW(static_cast<HWND>(owner), Wide(UnmappedFaceMessage).c_str(), nullptr, MB_OK);
        return false;
    }
    // The way back must use the same dpi value: -18 at 144 DPI is stored as -12 again.
    picked.lfHeight = FontHeightAtBaseDpi(chosen.lfHeight, dpi);
    picked.lfWidth = FontHeightAtBaseDpi(chosen.lfWidth, dpi);
    // Written last, so a cancel or a refused face leaves the caller's font as it was.
    std::memcpy(font, &picked, sizeof picked);
    return true;
}
