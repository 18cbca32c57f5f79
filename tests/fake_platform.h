#pragma once
#include "engine/core/platform.h"
#include "qbddll/core/key_translation_platform.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

// Records every platform call, and models the keyboard from the events it is
// sent, so that a test can tell which keys the system left down.
class FakePlatform : public Platform, public KeyTranslationPlatform {
public:
    struct Posted {
        WindowHandle Window;
        unsigned Message;
        uintptr_t WParam;
        intptr_t LParam;
        bool operator==(const Posted& o) const
        {
            return Window == o.Window && Message == o.Message && WParam == o.WParam && LParam == o.LParam;
        }
    };
    struct Image {
        std::string Path;
    };
    struct NextHookCall {
        int Code;
        uintptr_t WParam;
        intptr_t LParam;
    };

    // Scan codes the fake keyboard reports: distinct from the key codes so a
    // test sees that each event got its own.
    static unsigned ScanCodeOf(unsigned virtualKey) { return 0x200 + virtualKey; }

    unsigned SendInput(const KeyInput* inputs, unsigned count) override
    {
        ++SendInputCalls;
        Sent.emplace_back(inputs, inputs + count);
        for (unsigned i = 0; i < count; ++i) ApplyToKeyboard(inputs[i]);
        return count;
    }
    unsigned MapVirtualKeyToScanCode(unsigned virtualKey) override
    {
        ++MapVirtualKeyCalls;
        return ScanCodeOf(virtualKey);
    }
    int16_t GetKeyState(int virtualKey) override
    {
        ++KeyStateReads;
        return KeyStateOf(ThreadKeys(), virtualKey);
    }
    int16_t GetAsyncKeyState(int virtualKey) override
    {
        ++KeyStateReads;
        return KeyStateOf(KeyDown, virtualKey);
    }
    bool GetKeyboardState(KeyboardState* state) override
    {
        ++KeyStateReads;
        if (!KeyboardReadable) return false;
        for (int vk = 0; vk < 256; ++vk) state->Keys[vk] = IsDown(KeyStateOf(ThreadKeys(), vk)) ? 0x80 : 0;
        return true;
    }
    WindowHandle GetForegroundWindow() override
    {
        ++ForegroundReads;
        return Foreground;
    }
    bool PostWindowMessage(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam) override
    {
        PostedMessages.push_back(Posted{window, message, wParam, lParam});
        return PostSucceeds;
    }
    void InvalidateRect(WindowHandle window, const Rect* rect, bool erase) override
    {
        Invalidated.push_back(Invalidation{window, rect != nullptr, rect != nullptr ? *rect : Rect{}, erase});
    }
    uint32_t TimeGetTime() override { return Now; }
    void MessageBeep() override { ++Beeps; }
    intptr_t CallNextHookEx(int code, uintptr_t wParam, intptr_t lParam) override
    {
        ++CallNextHookCalls;
        NextHookArgs = NextHookCall{code, wParam, lParam};
        return NextHookResult;
    }
    ImageHandle LoadImageFile(const char* path) override
    {
        LoadedPaths.push_back(path);
        ++LiveImages;
        return new Image{path};
    }
    void FreeImage(ImageHandle image) override
    {
        --LiveImages;
        delete static_cast<Image*>(image);
    }

    // The panel window.
    bool RegisterPanelClass(void* instance, void* windowProcedure) override
    {
        RegisteredClasses.push_back(ClassRegistration{instance, windowProcedure});
        return RegisterSucceeds;
    }
    void UnregisterPanelClass(void* instance) override { UnregisteredClasses.push_back(instance); }
    WindowHandle CreatePanelWindow(void*, Panel* panel, uint32_t exStyle) override
    {
        CreatedFor.push_back(panel);
        if (NextWindow == nullptr) return nullptr;
        ExStyle = exStyle;
        if (WhileCreating) WhileCreating(NextWindow);
        return NextWindow;
    }
    void DestroyWindow(WindowHandle window) override { Destroyed.push_back(window); }
    void UpdateWindow(WindowHandle window) override { Updated.push_back(window); }
    void ShowWindow(WindowHandle window, bool show) override { Shows.push_back(Shown{window, show}); }
    void MoveWindow(WindowHandle window, int32_t x, int32_t y, int32_t width, int32_t height, bool repaint) override
    {
        Moves.push_back(Moved{window, x, y, width, height, repaint});
    }
    Rect GetWorkArea() override
    {
        ++WorkAreaCalls;
        return WorkArea;
    }
    int32_t GetWindowDpi(WindowHandle) override { return WindowDpi; }
    void SetTimer(WindowHandle window, uintptr_t id, unsigned milliseconds) override
    {
        Timers.push_back(Timer{window, id, milliseconds});
    }
    uint32_t GetWindowExStyle(WindowHandle) override { return ExStyle; }
    void SetWindowExStyle(WindowHandle window, uint32_t exStyle) override
    {
        ExStyle = exStyle;
        ExStyleSets.push_back(WindowValue{window, exStyle});
    }
    void SetLayeredWindowAttributes(WindowHandle window, uint8_t alpha) override
    {
        LayeredAlphas.push_back(WindowValue{window, alpha});
    }
    void PaintWindow(WindowHandle window, const Panel&) override { Painted.push_back(window); }

    // A key pressed or released on the real keyboard, not by the system.
    void SetPhysicalKey(int virtualKey, bool down) { KeyDown[virtualKey & 0xFF] = down; }

    // The keyboard as the calling thread sees it (GetKeyState) catches up with
    // the input only when the thread reads its messages; while ThreadKeysLag
    // is set it stays as the last SyncThreadKeys left it.
    void SyncThreadKeys() { std::copy(std::begin(KeyDown), std::end(KeyDown), std::begin(ThreadKeyDown)); }

    // Keys the system pressed and has not released.
    std::vector<int> KeysLeftDown() const
    {
        std::vector<int> keys;
        for (int vk = 0; vk < 256; ++vk) {
            if (SystemPressed[vk]) keys.push_back(vk);
        }
        return keys;
    }

    struct ClassRegistration {
        void* Instance;
        void* Procedure;
    };
    struct Invalidation {
        WindowHandle Window;
        bool HasRect;
        Rect Area;
        bool Erase;
    };

    struct Shown {
        WindowHandle Window;
        bool Show;
        bool operator==(const Shown& o) const { return Window == o.Window && Show == o.Show; }
    };
    struct Moved {
        WindowHandle Window;
        int32_t X, Y, Width, Height;
        bool Repaint;
        bool operator==(const Moved& o) const
        {
            return Window == o.Window && X == o.X && Y == o.Y && Width == o.Width && Height == o.Height &&
                   Repaint == o.Repaint;
        }
    };
    struct Timer {
        WindowHandle Window;
        uintptr_t Id;
        unsigned Milliseconds;
        bool operator==(const Timer& o) const
        {
            return Window == o.Window && Id == o.Id && Milliseconds == o.Milliseconds;
        }
    };
    struct WindowValue {
        WindowHandle Window;
        uint32_t Value;
        bool operator==(const WindowValue& o) const { return Window == o.Window && Value == o.Value; }
    };

    std::vector<std::vector<KeyInput>> Sent;
    std::vector<Posted> PostedMessages;
    std::vector<Invalidation> Invalidated;
    std::vector<std::string> LoadedPaths;
    // Releases of keys the system had not pressed, even when the user holds
    // them: a modifier let go under the user's finger, or twice.
    std::vector<int> UnmatchedReleases;
    bool KeyDown[256] = {};
    bool SystemPressed[256] = {};
    bool ThreadKeysLag = false;
    // When set: the calling thread sees the keyboard (GetKeyState) only while
    // this says its input is attached to the foreground's; else no key is down.
    std::function<bool()> SeesForegroundKeys;
    bool ThreadKeyDown[256] = {};
    WindowHandle Foreground = nullptr;
    uint32_t Now = 0;
    intptr_t NextHookResult = 0x4E58;  // what the next hook answers for a passed event
    NextHookCall NextHookArgs{};       // the last event handed on
    bool KeyboardReadable = true;
    bool PostSucceeds = true;
    int SendInputCalls = 0;
    // Reads of key states, each a round trip to the system (the Wine server).
    int KeyStateReads = 0;
    int Beeps = 0;
    int MapVirtualKeyCalls = 0;
    // A round trip to the system (the Wine server) on every timer step.
    int ForegroundReads = 0;
    int CallNextHookCalls = 0;
    int LiveImages = 0;
    std::vector<Shown> Shows;
    std::vector<Moved> Moves;
    std::vector<Timer> Timers;
    std::vector<WindowValue> ExStyleSets;
    std::vector<WindowValue> LayeredAlphas;
    std::vector<WindowHandle> Painted;
    Rect WorkArea{0, 0, 1024, 768};
    int WorkAreaCalls = 0;
    int32_t WindowDpi = 96;  // of the monitor the window is created on
    uint32_t ExStyle = 0;  // the window's extended style as last set
    std::vector<ClassRegistration> RegisteredClasses;
    std::vector<void*> UnregisteredClasses;
    std::vector<Panel*> CreatedFor;
    std::vector<WindowHandle> Destroyed;
    std::vector<WindowHandle> Updated;
    bool RegisterSucceeds = true;
    WindowHandle NextWindow = reinterpret_cast<WindowHandle>(0x5000);  // nullptr: creation fails
    std::function<void(WindowHandle)> WhileCreating;  // the window procedure's WM_CREATE

private:
    const bool (&ThreadKeys() const)[256]
    {
        static const bool NoKeys[256] = {};
        if (SeesForegroundKeys && !SeesForegroundKeys()) return NoKeys;
        return ThreadKeysLag ? ThreadKeyDown : KeyDown;
    }

    void ApplyToKeyboard(const KeyInput& input)
    {
        int vk = input.VirtualKey & 0xFF;
        if (input.Flags & KeyEventKeyUp) {
            if (!SystemPressed[vk]) UnmatchedReleases.push_back(vk);
            KeyDown[vk] = false;
            SystemPressed[vk] = false;
        } else {
            KeyDown[vk] = true;
            SystemPressed[vk] = true;
        }
    }

    static int16_t KeyStateOf(const bool (&keys)[256], int virtualKey)
    {
        auto down = [&keys](int vk) { return keys[vk & 0xFF]; };
        bool isDown = down(virtualKey);
        if (virtualKey == VkShift) isDown = down(VkLShift) || down(VkLShift + 1);
        if (virtualKey == VkControl) isDown = down(VkLControl) || down(VkLControl + 1);
        if (virtualKey == VkMenu) isDown = down(VkLMenu) || down(VkLMenu + 1);
        return isDown ? static_cast<int16_t>(0x8000) : 0;
    }
};
