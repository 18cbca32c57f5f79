/*
 * Forwards the engine's platform calls to Win32 and GDI+, casting the engine's own structs and
 * handles to the system's types. The constructor starts GDI+ and the destructor shuts it down, so
 * images from LoadImageFile must go through FreeImage while the platform object still exists.
 */
#include "win32_platform.h"

#include "texture_image_win32.h"

#include <mmsystem.h>

#include <cstddef>
#include <cstdlib>



// SendInput and InvalidateRect reinterpret the engine's pointers without copying a field, so a
// layout change has to stop the build here.
static_assert(sizeof(KeyInput) == sizeof(INPUT), "KeyInput has the layout of INPUT");
static_assert(offsetof(KeyInput, VirtualKey) == offsetof(INPUT, ki.wVk), "KeyInput has the layout of INPUT");
static_assert(offsetof(KeyInput, ExtraInfo) == offsetof(INPUT, ki.dwExtraInfo), "KeyInput has the layout of INPUT");
static_assert(sizeof(Rect) == sizeof(RECT), "Rect has the layout of RECT");

unsigned Win32Platform::SendInput(const KeyInput* inputs, unsigned count)
{
    // The API takes a non-const pointer, hence the const_cast; the result is how many events were
    // inserted.
    return ::SendInput(count, reinterpret_cast<INPUT*>(const_cast<KeyInput*>(inputs)), sizeof(INPUT));
}

unsigned Win32Platform::MapVirtualKeyToScanCode(unsigned virtualKey) { return ::MapVirtualKeyA(virtualKey, 0); }

int16_t Win32Platform::GetKeyState(int virtualKey) { return ::GetKeyState(virtualKey); }

int16_t Win32Platform::GetAsyncKeyState(int virtualKey) { return ::GetAsyncKeyState(virtualKey); }

WindowHandle Win32Platform::GetForegroundWindow() { return ::GetForegroundWindow(); }

bool Win32Platform::PostWindowMessage(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    return ::PostMessageA(static_cast<HWND>(window), message, wParam, lParam) != 0;
}

void Win32Platform::InvalidateRect(WindowHandle window, const Rect* rect, bool erase)
{
    ::InvalidateRect(static_cast<HWND>(window), reinterpret_cast<const RECT*>(rect), erase);
}

uint32_t Win32Platform::TimeGetTime() { return ::timeGetTime(); }

// GDI+ runs for the platform object's whole life, so every picture and paint
// of the panel falls inside it. A failed start-up is not fatal: drawing then
// fails silently.
Win32Platform::Win32Platform()
{
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    GraphicsToken = token;
}

Win32Platform::~Win32Platform() { Gdiplus::GdiplusShutdown(GraphicsToken); }

ImageHandle Win32Platform::LoadImageFile(const char* path)
{
    wchar_t widePath[MAX_PATH + 1] = {};
    // At most MAX_PATH (260) characters are converted, and the zeroed extra element ends the
    // string: a 300-character path is cut to 260, still terminated.
    std::mbstowcs(widePath, path, MAX_PATH);
    // Handed back even when loading fails, with the reason in Status and a null Image, so the
    // caller owes a FreeImage in both cases.
    TextureImage* texture = new TextureImage;
    texture->Status = Gdiplus::DllExports::GdipLoadImageFromFile(widePath, &texture->Image);
    if (texture->Status != Gdiplus::Ok) texture->Image = nullptr;
    return texture;
}

void Win32Platform::FreeImage(ImageHandle image)
{
    TextureImage* texture = static_cast<TextureImage*>(image);
    if (texture->Image != nullptr) Gdiplus::DllExports::GdipDisposeImage(texture->Image);
    delete texture;
}
