#pragma once
#include "resident/core/foreground_applications.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

// Windows are numbered handles; each belongs to a thread and a process. A
// window it does not know belongs to thread 0, so a test gives the tool's own
// windows their thread. Input attachments are kept as the system keeps them.
class FakeForegroundApplications : public ForegroundApplications {
public:
    struct WindowOwner {
        uint32_t Thread;
        uint32_t Process;
    };
    struct Attachment {
        uint32_t From, To;
        bool Attach;
        bool operator==(const Attachment& o) const { return From == o.From && To == o.To && Attach == o.Attach; }
    };

    uint32_t GetWindowThreadProcessId(WindowHandle window, uint32_t* processId) override
    {
        auto owner = Owners.find(window);
        WindowOwner found = owner != Owners.end() ? owner->second : WindowOwner{0, 0};
        if (processId != nullptr) *processId = found.Process;
        return found.Thread;
    }
    // As the system does: a thread's input is never attached to itself or to
    // no thread, and only an attachment in force can be undone.
    bool AttachThreadInput(uint32_t fromThread, uint32_t toThread, bool attach) override
    {
        Attachments.push_back(Attachment{fromThread, toThread, attach});
        std::pair<uint32_t, uint32_t> pair{fromThread, toThread};
        if (!attach) return Attached.erase(pair) != 0;
        if (fromThread == toThread || toThread == 0 || Unattachable.count(toThread) != 0) return false;
        Attached.insert(pair);
        return true;
    }
    uint32_t GetCurrentThreadId() override { return OwnThread; }
    uint32_t GetTrayThreadId() override { return TrayThread; }
    bool DescribeApplication(WindowHandle window, ApplicationFacts* facts) override
    {
        ++ExeNameLookups;
        uint32_t process = 0;
        GetWindowThreadProcessId(window, &process);
        auto found = ExeNames.find(process);
        if (found == ExeNames.end()) return false;
        facts->ExeName = found->second;
        facts->Elevated = Elevated.count(process) != 0;
        return true;
    }
    void GetScreenSize(int32_t* width, int32_t* height) override
    {
        *width = ScreenWidth;
        *height = ScreenHeight;
    }
    void MessageBeep() override { ++Beeps; }
    bool ListenForForegroundChanges(WindowHandle window) override
    {
        ListeningWindow = window;
        return EventsRaised;
    }
    void StopListening() override { ListeningWindow = nullptr; }

    // The threads whose input is attached to the given one's.
    std::set<uint32_t> AttachedTo(uint32_t fromThread) const
    {
        std::set<uint32_t> threads;
        for (const auto& pair : Attached) {
            if (pair.first == fromThread) threads.insert(pair.second);
        }
        return threads;
    }

    std::map<WindowHandle, WindowOwner> Owners;
    std::map<uint32_t, std::string> ExeNames;  // process id -> executable file name
    std::map<uint32_t, bool> Unattachable;     // threads whose input cannot be attached
    std::set<uint32_t> Elevated;               // processes above the tool
    std::vector<Attachment> Attachments;       // every call, in order
    std::set<std::pair<uint32_t, uint32_t>> Attached;
    uint32_t OwnThread = 1;
    uint32_t TrayThread = 0;  // no taskbar unless a test gives it one
    int32_t ScreenWidth = 1024, ScreenHeight = 768;
    int ExeNameLookups = 0;
    int Beeps = 0;
    bool EventsRaised = true;
    WindowHandle ListeningWindow = nullptr;  // where the events go while listened for
};
