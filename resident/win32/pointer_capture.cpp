/*
 * Reads pointer and window positions, holds the mouse capture and plays sounds. Position queries
 * return false on failure and leave their outputs untouched.
 */
#include "resident/win32/pointer_capture.h"

#include "engine/win32/system_function.h"
#include "engine/win32/wide_text.h"

#include <windows.h>
#include <mmsystem.h>

bool Win32PointerCapture::GetCursorPos(int32_t* x, int32_t* y)
{
    POINT point;
    if (!::GetCursorPos(&point)) return false;
    *x = point.x;
    *y = point.y;
    return true;
}

bool Win32PointerCapture::GetWindowRect(WindowHandle window, Rect* rect)
{
    RECT area;
    if (!::GetWindowRect(static_cast<HWND>(window), &area)) return false;
    *rect = Rect{area.left, area.top, area.right, area.bottom};
    return true;
}

void Win32PointerCapture::SetCapture(WindowHandle window) { ::SetCapture(static_cast<HWND>(window)); }

void Win32PointerCapture::ReleaseCapture() { ::ReleaseCapture(); }

void Win32PointerCapture::PlaySoundAsync(const char* path)
{
    // The static keeps the result of the first lookup, also a null one, so winmm is asked for at
    // the first sound and a missing function means silence.
    static auto* const play = SystemFunction<decltype(sndPlaySoundW)>(L"winmm.dll", "sndPlaySoundW");
    if (play != nullptr) play(Wide(path).c_str(), SND_ASYNC);
}
