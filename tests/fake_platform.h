#pragma once
#include "key_hook_platform.h"
#include "platform.h"

#include <string>
#include <vector>

// Records every platform call, and models the keyboard from the events it is
// sent, so that a test can tell which keys the system left down.
class FakePlatform : public Platform, public KeyHookPlatform {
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
    int16_t GetKeyState(int virtualKey) override { return KeyStateOf(virtualKey); }
    int16_t GetAsyncKeyState(int virtualKey) override { return KeyStateOf(virtualKey); }
    WindowHandle GetForegroundWindow() override { return Foreground; }
    bool PostWindowMessage(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam) override
    {
        PostedMessages.push_back(Posted{window, message, wParam, lParam});
        return true;
    }
    void InvalidateRect(WindowHandle window, const Rect* rect, bool erase) override
    {
        Invalidated.push_back(Invalidation{window, rect != nullptr, rect != nullptr ? *rect : Rect{}, erase});
    }
    uint32_t TimeGetTime() override { return Now; }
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

    // A key pressed or released on the real keyboard, not by the system.
    void SetPhysicalKey(int virtualKey, bool down) { KeyDown[virtualKey & 0xFF] = down; }

    // Keys the system pressed and has not released.
    std::vector<int> KeysLeftDown() const
    {
        std::vector<int> keys;
        for (int vk = 0; vk < 256; ++vk) {
            if (SystemPressed[vk]) keys.push_back(vk);
        }
        return keys;
    }

    struct Invalidation {
        WindowHandle Window;
        bool HasRect;
        Rect Area;
        bool Erase;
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
    WindowHandle Foreground = nullptr;
    uint32_t Now = 0;
    intptr_t NextHookResult = 0x4E58;  // what the next hook answers for a passed event
    NextHookCall NextHookArgs{};       // the last event handed on
    int SendInputCalls = 0;
    int MapVirtualKeyCalls = 0;
    int CallNextHookCalls = 0;
    int LiveImages = 0;

private:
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

    int16_t KeyStateOf(int virtualKey) const
    {
        auto down = [this](int vk) { return KeyDown[vk & 0xFF]; };
        bool isDown = down(virtualKey);
        if (virtualKey == VkShift) isDown = down(VkLShift) || down(VkLShift + 1);
        if (virtualKey == VkControl) isDown = down(VkLControl) || down(VkLControl + 1);
        if (virtualKey == VkMenu) isDown = down(VkLMenu) || down(VkLMenu + 1);
        return isDown ? static_cast<int16_t>(0x8000) : 0;
    }
};
