#include "resident/win32/notification_area.h"

#include "engine/win32/system_function.h"
#include "engine/win32/wide_text.h"

#include <windows.h>
#include <shellapi.h>

// Icon resources by tray icon index (Shift 1, Ctrl 2, Alt 4, setting 2 8).
static const WORD TrayIconResources[TrayIconCount] = {107, 108, 110, 109, 111, 112, 113, 114,
                                           118, 119, 121, 120, 122, 123, 124, 125};

void Win32NotificationArea::LoadTrayIcons(void* instance)
{
    // The notification area shows small icons, at the system's DPI for a
    // program aware of it; each icon holds an image drawn for each size
    // from 100 to 200 %, which the load picks without scaling.
    int width = GetSystemMetrics(SM_CXSMICON), height = GetSystemMetrics(SM_CYSMICON);
    for (int i = 0; i < TrayIconCount; ++i) {
        TrayIcons[i] = ::LoadImageW(static_cast<HINSTANCE>(instance), MAKEINTRESOURCEW(TrayIconResources[i]),
                                    IMAGE_ICON, width, height, LR_DEFAULTCOLOR);
    }
}

// The icon is added once the first panel is painted: shell32 is not needed
// before that.
static bool NotifyIcon(DWORD change, NOTIFYICONDATAW* data)
{
    static auto* const notify = SystemFunction<decltype(Shell_NotifyIconW)>(L"shell32.dll", "Shell_NotifyIconW");
    return notify != nullptr && notify(change, data) != 0;
}

static NOTIFYICONDATAW TrayIconData(WindowHandle window, unsigned id)
{
    NOTIFYICONDATAW data = {};
    data.cbSize = sizeof data;
    data.hWnd = static_cast<HWND>(window);
    data.uID = id;
    return data;
}

bool Win32NotificationArea::AddTrayIcon(WindowHandle window, unsigned id, unsigned callbackMessage,
                                        int32_t iconIndex, const char* tip)
{
    NOTIFYICONDATAW data = TrayIconData(window, id);
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = callbackMessage;
    data.hIcon = static_cast<HICON>(TrayIcons[iconIndex & 15]);
    CopyWideText(Wide(tip), data.szTip, ARRAYSIZE(data.szTip));
    return NotifyIcon(NIM_ADD, &data);
}

void Win32NotificationArea::ChangeTrayIcon(WindowHandle window, unsigned id, int32_t iconIndex)
{
    NOTIFYICONDATAW data = TrayIconData(window, id);
    data.uFlags = NIF_ICON;
    data.hIcon = static_cast<HICON>(TrayIcons[iconIndex & 15]);
    NotifyIcon(NIM_MODIFY, &data);
}

void Win32NotificationArea::ChangeTrayTip(WindowHandle window, unsigned id, const char* tip)
{
    NOTIFYICONDATAW data = TrayIconData(window, id);
    data.uFlags = NIF_TIP;
    CopyWideText(Wide(tip), data.szTip, ARRAYSIZE(data.szTip));
    NotifyIcon(NIM_MODIFY, &data);
}

void Win32NotificationArea::DeleteTrayIcon(WindowHandle window, unsigned id)
{
    NOTIFYICONDATAW data = TrayIconData(window, id);
    NotifyIcon(NIM_DELETE, &data);
}

void Win32NotificationArea::ShowTrayBalloon(WindowHandle window, unsigned id, const char* title, const char* text)
{
    NOTIFYICONDATAW data = TrayIconData(window, id);
    data.uFlags = NIF_INFO;
    data.dwInfoFlags = NIIF_WARNING;
    CopyWideText(Wide(title), data.szInfoTitle, ARRAYSIZE(data.szInfoTitle));
    CopyWideText(Wide(text), data.szInfo, ARRAYSIZE(data.szInfo));
    NotifyIcon(NIM_MODIFY, &data);
}
