#pragma once
#include "resident_platform.h"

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
};
