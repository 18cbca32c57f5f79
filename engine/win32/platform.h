/*
 * Declares the Windows implementation of the engine's Platform interface, which engine code can
 * call without seeing a Windows type: windows, images and instances pass as opaque handles or void
 * pointers. The object's own state is the GDI+ token, so its lifetime has to enclose all picture
 * loading and panel painting.
 */
#pragma once
#include "engine/core/platform.h"

#include <cstdint>


// The engine's platform calls made with the real Windows API.
class Win32Platform : public Platform {
public:
    Win32Platform();
    ~Win32Platform() override;
    // A copy would carry the same token and shut GDI+ down a second time.
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    unsigned SendInput(const KeyInput* inputs, unsigned count) override;
    unsigned MapVirtualKeyToScanCode(unsigned virtualKey) override;
    int16_t GetKeyState(int virtualKey) override;
    int16_t GetAsyncKeyState(int virtualKey) override;
    bool GetKeyboardState(KeyboardState* state) override;
    WindowHandle GetForegroundWindow() override;
    bool PostWindowMessage(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam) override;
    // A null rect invalidates the whole client area.
    void InvalidateRect(WindowHandle window, const Rect* rect, bool erase) override;
    uint32_t TimeGetTime() override;
    void MessageBeep() override;
    ImageHandle LoadImageFile(const char* path) override;
    void FreeImage(ImageHandle image) override;
    bool RegisterPanelClass(void* instance, void* windowProcedure) override;
    void UnregisterPanelClass(void* instance) override;
    WindowHandle CreatePanelWindow(void* instance, Panel* panel, uint32_t exStyle) override;
    void DestroyWindow(WindowHandle window) override;
    void UpdateWindow(WindowHandle window) override;
    void ShowWindow(WindowHandle window, bool show) override;
    void MoveWindow(WindowHandle window, int32_t x, int32_t y, int32_t width, int32_t height, bool repaint) override;
    Rect GetWorkArea() override;
    int32_t GetWindowDpi(WindowHandle window) override;
    // Calling again with the same window and id replaces the running timer and restarts its
    // interval.
    void SetTimer(WindowHandle window, uintptr_t id, unsigned milliseconds) override;
    uint32_t GetWindowExStyle(WindowHandle window) override;
    void SetWindowExStyle(WindowHandle window, uint32_t exStyle) override;
    void SetLayeredWindowAttributes(WindowHandle window, uint8_t alpha) override;
    void PaintWindow(WindowHandle window, const Panel& panel) override;

private:
    // Written by the constructor and handed back by the destructor; uintptr_t stands in for
    // ULONG_PTR, so this header needs no windows.h.
    uintptr_t GraphicsToken = 0;
};
