#include "resident/win32/file_warnings.h"

#include "engine/win32/system_error_text.h"
#include "engine/win32/wide_text.h"
#include "resident/core/settings_saving.h"

#include <windows.h>

#include <cstdio>

std::string Win32FileWarnings::ErrorText(uint32_t error) { return SystemErrorText(error); }

// The tool's window is hidden or a tray icon's: the box comes to the front by itself.
void Win32FileWarnings::ShowWarning(WindowHandle owner, const char* text)
{
    ::MessageBoxW(static_cast<HWND>(owner), Wide(text).c_str(), nullptr, MB_OK | MB_ICONWARNING | MB_SETFOREGROUND);
}

bool Win32FileWarnings::AskWarning(WindowHandle owner, const char* text)
{
    return ::MessageBoxW(static_cast<HWND>(owner), Wide(text).c_str(), nullptr,
                         MB_YESNO | MB_ICONWARNING | MB_SETFOREGROUND) == IDYES;
}

void Win32FileWarnings::AppendLog(const char* line)
{
    // Shared for reading and writing: a log open in a viewer or another
    // process fails at once rather than waits.
    HANDLE file = ::CreateFileW(Wide(ToolLogName).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04u-%02u-%02u %02u:%02u:%02u ", now.wYear, now.wMonth, now.wDay, now.wHour,
                  now.wMinute, now.wSecond);
    std::string text = std::string(stamp) + line + "\r\n";
    DWORD written = 0;
    ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    ::CloseHandle(file);
}
