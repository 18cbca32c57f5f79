/*
 * Carries out the engine's platform calls with the Windows API, passing key records and rectangles
 * by pointer cast where the layouts match. The constructor starts GDI+ and the destructor ends it,
 * so images from LoadImageFile must go back through FreeImage while the platform object lives. A
 * panel needs its window class registered before CreatePanelWindow, which ties the Panel to the
 * window; PaintWindow then hands the panel and a device context to DrawPanel. Functions that are
 * looked up at run time stay in function statics, each with a fallback.
 */
#include "engine/win32/platform.h"

#include "engine/core/panel.h"
#include "engine/core/panel_render.h"
#include "engine/win32/picture_decoder.h"
#include "engine/win32/system_function.h"
#include "engine/win32/texture_image.h"
#include "engine/win32/wide_text.h"

#include <mmsystem.h>

#include <cstddef>



// KeyInput and Rect reach the system through reinterpret_cast, not field by field, so a field
// added or moved in them would make it read wrong values. These checks stop the build instead.
static_assert(sizeof(KeyInput) == sizeof(INPUT), "KeyInput has the layout of INPUT");
static_assert(offsetof(KeyInput, VirtualKey) == offsetof(INPUT, ki.wVk), "KeyInput has the layout of INPUT");
static_assert(offsetof(KeyInput, ExtraInfo) == offsetof(INPUT, ki.dwExtraInfo), "KeyInput has the layout of INPUT");
static_assert(sizeof(Rect) == sizeof(RECT), "Rect has the layout of RECT");

unsigned Win32Platform::SendInput(const KeyInput* inputs, unsigned count)
{
    // The system takes a non-const pointer, hence the const_cast. The result is the number of
    // events inserted, which can be lower than count.
    return ::SendInput(count, reinterpret_cast<INPUT*>(const_cast<KeyInput*>(inputs)), sizeof(INPUT));
}

unsigned Win32Platform::MapVirtualKeyToScanCode(unsigned virtualKey) { return ::MapVirtualKeyW(virtualKey, 0); }

// Gives the state as of the key messages this thread has read, while GetAsyncKeyState gives it as
// of now. In both the high bit means down, so a pressed key reads as a negative int16_t.
int16_t Win32Platform::GetKeyState(int virtualKey) { return ::GetKeyState(virtualKey); }

int16_t Win32Platform::GetAsyncKeyState(int virtualKey) { return ::GetAsyncKeyState(virtualKey); }

// Wine brings a thread's key state up to the system's, for a thread that reads
// no key messages (the panel's), only when one key is asked for: asked for
// one first, the whole keyboard reads as each key would.
bool Win32Platform::GetKeyboardState(KeyboardState* state)
{
    ::GetKeyState(VK_SHIFT);
    // The system writes 256 bytes, one for each virtual key, so Keys must have room for them.
    return ::GetKeyboardState(state->Keys) != 0;
}

WindowHandle Win32Platform::GetForegroundWindow() { return ::GetForegroundWindow(); }

// True means only that the message was queued; the window handles it later, so anything lParam
// points to must still exist then.
bool Win32Platform::PostWindowMessage(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    return ::PostMessageW(static_cast<HWND>(window), message, wParam, lParam) != 0;
}

void Win32Platform::InvalidateRect(WindowHandle window, const Rect* rect, bool erase)
{
    ::InvalidateRect(static_cast<HWND>(window), reinterpret_cast<const RECT*>(rect), erase);
}

// Asked for at the first press, not at start: the tool loads winmm after its
// first panel is painted.
uint32_t Win32Platform::TimeGetTime()
{
    // The lookup runs once and a null result is kept too, so one run never mixes the two clocks
    // and its times can be subtracted. Both count milliseconds in 32 bits and wrap after about
    // 49.7 days; an unsigned difference stays right across the wrap.
    static auto* const time = SystemFunction<decltype(timeGetTime)>(L"winmm.dll", "timeGetTime");
    return time != nullptr ? time() : ::GetTickCount();
}

void Win32Platform::MessageBeep() { ::MessageBeep(MB_OK); }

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

// The caller gets an object even when the load fails, and owns it until FreeImage.
ImageHandle Win32Platform::LoadImageFile(const char* path)
{
    TextureImage* texture = new TextureImage;
    texture->Status = LoadPictureFile(Wide(path).c_str(), &texture->Image);
    // Whatever a failed load left in Image must not reach GdipDisposeImage in FreeImage.
    if (texture->Status != Gdiplus::Ok) texture->Image = nullptr;
    return texture;
}

// Takes only a handle from LoadImageFile, and not null, since it is dereferenced at once.
void Win32Platform::FreeImage(ImageHandle image)
{
    TextureImage* texture = static_cast<TextureImage*>(image);
    if (texture->Image != nullptr) Gdiplus::DllExports::GdipDisposeImage(texture->Image);
    delete texture;
}

static const wchar_t PanelClassName[] = L"QBDPanel";

bool Win32Platform::RegisterPanelClass(void* instance, void* windowProcedure)
{
    WNDCLASSW panelClass = {};
    panelClass.style = CS_HREDRAW | CS_VREDRAW;
    panelClass.lpfnWndProc = reinterpret_cast<WNDPROC>(windowProcedure);
    panelClass.hInstance = static_cast<HINSTANCE>(instance);
    panelClass.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));  // a number, in either form
    // A system colour is given as its index plus one, so that index 0 is not taken for "no brush":
    // COLOR_APPWORKSPACE is 12 and is passed as 13.
    panelClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_APPWORKSPACE + 1));
    panelClass.lpszClassName = PanelClassName;
    // Also false when the class is already registered for this instance, so a second registration
    // needs UnregisterPanelClass first.
    return ::RegisterClassW(&panelClass) != 0;
}

void Win32Platform::UnregisterPanelClass(void* instance)
{
    ::UnregisterClassW(PanelClassName, static_cast<HINSTANCE>(instance));
}

WindowHandle Win32Platform::CreatePanelWindow(void* instance, Panel* panel, uint32_t exStyle)
{
    // Without WS_VISIBLE the window starts hidden, and ShowWindow brings it up.
    HWND window = ::CreateWindowExW(exStyle, PanelClassName, L"qbd", WS_POPUP, panel->X, panel->Y, panel->Width,
                                    panel->Height, nullptr, nullptr, static_cast<HINSTANCE>(instance), nullptr);
    // Set only after creation, so messages sent during CreateWindowExW, such as WM_CREATE, find no
    // panel in the user data. The pointer is stored, not a copy: the Panel must outlive the
    // window.
    if (window != nullptr) ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(panel));
    return window;
}

void Win32Platform::DestroyWindow(WindowHandle window) { ::DestroyWindow(static_cast<HWND>(window)); }

// Sends WM_PAINT straight to the window procedure if anything is invalid, so the painting is done
// on return.
void Win32Platform::UpdateWindow(WindowHandle window) { ::UpdateWindow(static_cast<HWND>(window)); }

// SW_SHOWNA shows the window without activating it, so the window being typed into keeps the
// keyboard.
void Win32Platform::ShowWindow(WindowHandle window, bool show)
{
    ::ShowWindow(static_cast<HWND>(window), show ? SW_SHOWNA : SW_HIDE);
}

void Win32Platform::MoveWindow(WindowHandle window, int32_t x, int32_t y, int32_t width, int32_t height, bool repaint)
{
    ::MoveWindow(static_cast<HWND>(window), x, y, width, height, repaint);
}

Rect Win32Platform::GetWorkArea()
{
    // Covers the primary monitor without the taskbar; if the call fails, the rectangle stays all
    // zero.
    RECT area = {};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return Rect{area.left, area.top, area.right, area.bottom};
}

// GetDpiForWindow came with Windows 10 version 1607: on older systems the
// screen's device context tells the one DPI of every monitor.
int32_t Win32Platform::GetWindowDpi(WindowHandle window)
{
    using DpiForWindow = UINT(WINAPI*)(HWND);
    static const DpiForWindow dpiForWindow = reinterpret_cast<DpiForWindow>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    HWND handle = static_cast<HWND>(window);
    int dpi = dpiForWindow != nullptr ? static_cast<int>(dpiForWindow(handle)) : 0;
    // Reached when the function is missing or returned 0, as it does for an invalid window. If the
    // device context gives nothing either, BaseDpi is returned, so the result is always above
    // zero.
    if (dpi <= 0) {
        HDC screen = ::GetDC(handle);
        dpi = screen != nullptr ? ::GetDeviceCaps(screen, LOGPIXELSX) : 0;
        if (screen != nullptr) ::ReleaseDC(handle, screen);
    }
    return dpi > 0 ? dpi : BaseDpi;
}

void Win32Platform::SetTimer(WindowHandle window, uintptr_t id, unsigned milliseconds)
{
    ::SetTimer(static_cast<HWND>(window), id, milliseconds, nullptr);
}

uint32_t Win32Platform::GetWindowExStyle(WindowHandle window)
{
    return static_cast<uint32_t>(::GetWindowLongW(static_cast<HWND>(window), GWL_EXSTYLE));
}

// Replaces the whole extended style: to change one bit, read the others with GetWindowExStyle and
// pass them along.
void Win32Platform::SetWindowExStyle(WindowHandle window, uint32_t exStyle)
{
    ::SetWindowLongW(static_cast<HWND>(window), GWL_EXSTYLE, static_cast<LONG>(exStyle));
}

// Works only on a window that has WS_EX_LAYERED; 0 is invisible and 255 opaque. The colour key 0
// is ignored because only LWA_ALPHA is given.
void Win32Platform::SetLayeredWindowAttributes(WindowHandle window, uint8_t alpha)
{
    ::SetLayeredWindowAttributes(static_cast<HWND>(window), 0, alpha, LWA_ALPHA);
}

void Win32Platform::PaintWindow(WindowHandle window, const Panel& panel)
{
    PAINTSTRUCT paint;
    // BeginPaint also marks the window as painted; without it WM_PAINT would keep coming. Drawing
    // is clipped to the invalid part, so this belongs in the handling of WM_PAINT.
    HDC deviceContext = ::BeginPaint(static_cast<HWND>(window), &paint);
    DrawPanel(panel, deviceContext);
    ::EndPaint(static_cast<HWND>(window), &paint);
}
