#pragma once
#include "engine/core/key_code_table.h"
#include "resident/core/hook_library.h"
#include "resident/core/resident_platform.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// Records the resident tool's system calls; the display and the font-smoothing
// setting are plain fields a test sets, failures included.
class FakeResidentPlatform : public ResidentPlatform {
public:
    struct SmoothingSet {
        uint32_t Orientation;
        bool UpdateProfile;
        bool operator==(const SmoothingSet& o) const
        {
            return Orientation == o.Orientation && UpdateProfile == o.UpdateProfile;
        }
    };

    bool GetDisplayRotation(uint32_t* rotation) override
    {
        if (!DisplayModeReadable || !ReportsRotation) return false;
        *rotation = Rotation;
        return true;
    }
    bool GetFontSmoothingOrientation(uint32_t* orientation) override
    {
        if (!SmoothingReadable) return false;
        *orientation = Smoothing;
        return true;
    }
    void SetFontSmoothingOrientation(uint32_t orientation, bool updateProfile) override
    {
        SmoothingSets.push_back(SmoothingSet{orientation, updateProfile});
        Smoothing = orientation;
    }
    void InvalidateAllWindows() override { ++Repaints; }

    // Windows are numbered handles; each belongs to a thread and a process. A
    // window it does not know belongs to thread 0, so a test gives the tool's
    // own windows their thread.
    struct WindowOwner {
        uint32_t Thread;
        uint32_t Process;
    };
    uint32_t GetWindowThreadProcessId(WindowHandle window, uint32_t* processId) override
    {
        auto owner = Owners.find(window);
        WindowOwner found = owner != Owners.end() ? owner->second : WindowOwner{0, 0};
        if (processId != nullptr) *processId = found.Process;
        return found.Thread;
    }
    // As the system does, a thread's input is never attached to itself.
    bool AttachThreadInput(uint32_t fromThread, uint32_t toThread, bool attach) override
    {
        Attachments.push_back(Attachment{fromThread, toThread, attach});
        return !(attach && (fromThread == toThread || Unattachable.count(toThread) != 0));
    }
    uint32_t GetCurrentThreadId() override { return OwnThread; }
    bool GetExeName(WindowHandle window, std::string* name) override
    {
        ++ExeNameLookups;
        uint32_t process = 0;
        GetWindowThreadProcessId(window, &process);
        auto found = ExeNames.find(process);
        if (found == ExeNames.end()) return false;
        *name = found->second;
        return true;
    }
    void GetScreenSize(int32_t* width, int32_t* height) override
    {
        *width = ScreenWidth;
        *height = ScreenHeight;
    }
    void MessageBeep() override { ++Beeps; }

    // The program's run and the main window's calls go into Calls, in order,
    // as "Name arguments".
    void TimeBeginPeriod(unsigned ms) override { Record("TimeBeginPeriod " + std::to_string(ms)); }
    void TimeEndPeriod(unsigned ms) override { Record("TimeEndPeriod " + std::to_string(ms)); }
    bool CreateOwnedMutex(const char* name) override
    {
        Record(std::string("CreateOwnedMutex ") + name);
        return MutexFree;
    }
    std::string CurrentFolder() override { return CurrentDirectory; }
    void LoadTrayIcons(void*) override { Record("LoadTrayIcons"); }
    MenuHandle LoadToolMenu(void*) override
    {
        Record("LoadToolMenu");
        return MenuLoads ? TheMenu : nullptr;
    }
    void DestroyMenu(MenuHandle menu) override { Record(menu == TheMenu ? "DestroyMenu" : "DestroyMenu other"); }
    void RunMessageLoop() override
    {
        Record("RunMessageLoop");
        if (MessageLoop) MessageLoop();
    }
    void PostQuitMessage(int exitCode) override { Record("PostQuitMessage " + std::to_string(exitCode)); }
    unsigned RegisterMessageName(const char* name) override
    {
        return std::string(name) == "TaskbarCreated" ? TaskbarCreated : 0;
    }
    bool AddTrayIcon(WindowHandle, unsigned id, unsigned callbackMessage, int32_t iconIndex,
                     const char* tip) override
    {
        Record("AddTrayIcon " + std::to_string(id) + " " + std::to_string(callbackMessage) + " " +
               std::to_string(iconIndex) + " " + tip);
        return true;
    }
    void ChangeTrayIcon(WindowHandle, unsigned id, int32_t iconIndex) override
    {
        Record("ChangeTrayIcon " + std::to_string(id) + " " + std::to_string(iconIndex));
    }
    void DeleteTrayIcon(WindowHandle, unsigned id) override { Record("DeleteTrayIcon " + std::to_string(id)); }
    void CheckMenuItem(MenuHandle, unsigned id, bool checked) override { Checks[id] = checked; }
    void TrackPopupMenu(MenuHandle menu, WindowHandle, int32_t x, int32_t y) override
    {
        Record("TrackPopupMenu " + std::to_string(x) + " " + std::to_string(y) + (menu == TheMenu ? "" : " other"));
    }
    void SetForegroundWindow(WindowHandle window) override
    {
        Record("SetForegroundWindow " + std::to_string(reinterpret_cast<uintptr_t>(window)));
    }
    bool GetCursorPos(int32_t* x, int32_t* y) override
    {
        *x = CursorX;
        *y = CursorY;
        return CursorReadable;
    }
    bool GetWindowRect(WindowHandle, Rect* rect) override
    {
        *rect = WindowRect;
        return WindowRectReadable;
    }
    void SetCapture(WindowHandle) override { Record("SetCapture"); }
    void ReleaseCapture() override { Record("ReleaseCapture"); }
    void PlaySoundAsync(const char* path) override { Record(std::string("PlaySoundAsync ") + path); }

    void Record(const std::string& call)
    {
        Calls.push_back(call);
        if (Log != nullptr) Log->push_back(call);
    }

    struct Attachment {
        uint32_t From, To;
        bool Attach;
        bool operator==(const Attachment& o) const { return From == o.From && To == o.To && Attach == o.Attach; }
    };
    std::map<WindowHandle, WindowOwner> Owners;
    std::map<uint32_t, std::string> ExeNames;  // process id -> executable file name
    std::map<uint32_t, bool> Unattachable;   // threads whose input cannot be attached
    std::vector<Attachment> Attachments;
    uint32_t OwnThread = 1;
    int32_t ScreenWidth = 1024, ScreenHeight = 768;
    int ExeNameLookups = 0;
    int Beeps = 0;

    bool DisplayModeReadable = true;
    bool ReportsRotation = true;
    uint32_t Rotation = RotationNormal;
    bool SmoothingReadable = true;
    uint32_t Smoothing = SmoothingRgb;
    std::vector<SmoothingSet> SmoothingSets;
    int Repaints = 0;

    std::vector<std::string> Calls;
    std::vector<std::string>* Log = nullptr;  // a log shared with other fakes, when set
    std::function<void()> MessageLoop;        // what happens while the loop runs
    std::map<unsigned, bool> Checks;          // menu items by id: checked or not
    bool MutexFree = true;
    bool MenuLoads = true;
    MenuHandle TheMenu = reinterpret_cast<MenuHandle>(0x105);
    unsigned TaskbarCreated = 0xC0DE;
    std::string CurrentDirectory = "C:\\QB";
    int32_t CursorX = 0, CursorY = 0;
    bool CursorReadable = true;
    Rect WindowRect{0, 0, 0, 0};
    bool WindowRectReadable = true;
};

// Records the main window's calls into the hook library, and hands the
// translation calls to the real core when given one.
class FakeToolHooks : public ToolHookLibrary {
public:
    void SetKeyTrans(const KeyTransEntry* entries, int32_t count) override
    {
        Record("SetKeyTrans " + std::to_string(count));
        if (Translate) Translate(entries, count);
    }
    void SetKeyOnOff(int32_t on) override
    {
        KeyOn = on;
        Record("SetKeyOnOff " + std::to_string(on));
    }
    void SetTabKey(const int32_t* keys) override
    {
        TabKeys.assign(keys, keys + TabletKeyCount);
        Record("SetTabKey");
    }
    int32_t SetHook(WindowHandle) override
    {
        Record("SetHook");
        return HookResult;
    }
    void SetKeyDevMask(uint32_t mask, uint32_t value) override
    {
        Record("SetKeyDevMask " + std::to_string(mask) + " " + std::to_string(value));
    }
    void SetCap() override { Record("SetCap"); }
    void FreeHook() override { Record("FreeHook"); }
    void SetKeyInWnd(WindowHandle window) override { Record(window != nullptr ? "SetKeyInWnd" : "SetKeyInWnd none"); }

    void Record(const std::string& call)
    {
        Calls.push_back(call);
        if (Log != nullptr) Log->push_back(call);
    }

    std::vector<std::string> Calls;
    std::vector<std::string>* Log = nullptr;
    std::function<void(const KeyTransEntry*, int32_t)> Translate;
    std::vector<int32_t> TabKeys;
    int32_t KeyOn = -1;  // -1: never switched
    int32_t HookResult = 1;
};
