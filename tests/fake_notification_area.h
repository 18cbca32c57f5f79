#pragma once
#include "resident/core/notification_area.h"
#include "tests/call_log.h"

#include <map>
#include <string>
#include <vector>

// The icons shown, by id, as the shell keeps them: an id is added once, and
// only an icon shown can change.
class FakeNotificationArea : public NotificationArea, public CallLog {
public:
    struct Shown {
        int32_t Index;
        unsigned CallbackMessage;
        std::string Tip;
    };

    void LoadTrayIcons(void*) override
    {
        Record("LoadTrayIcons");
        IconsLoaded = true;
    }
    bool AddTrayIcon(WindowHandle, unsigned id, unsigned callbackMessage, int32_t iconIndex,
                     const char* tip) override
    {
        Record("AddTrayIcon " + std::to_string(id) + " " + std::to_string(callbackMessage) + " " +
               std::to_string(iconIndex) + " " + tip);
        return Icons.emplace(id, Shown{iconIndex, callbackMessage, tip}).second;
    }
    void ChangeTrayIcon(WindowHandle, unsigned id, int32_t iconIndex) override
    {
        Record("ChangeTrayIcon " + std::to_string(id) + " " + std::to_string(iconIndex));
        auto icon = Icons.find(id);
        if (icon != Icons.end()) icon->second.Index = iconIndex;
    }
    void ChangeTrayTip(WindowHandle, unsigned id, const char* tip) override
    {
        Record(std::string("ChangeTrayTip ") + std::to_string(id) + " " + tip);
        auto icon = Icons.find(id);
        if (icon != Icons.end()) icon->second.Tip = tip;
    }
    void DeleteTrayIcon(WindowHandle, unsigned id) override
    {
        Record("DeleteTrayIcon " + std::to_string(id));
        Icons.erase(id);
    }

    void ShowTrayBalloon(WindowHandle, unsigned id, const char* title, const char* text) override
    {
        Record("ShowTrayBalloon " + std::to_string(id) + " " + title + " / " + text);
        if (Icons.count(id) != 0) Balloons.push_back({title, text});
    }

    // The index of the icon shown under an id; -1 when none is.
    int32_t ShownIndex(unsigned id) const
    {
        auto icon = Icons.find(id);
        return icon != Icons.end() ? icon->second.Index : -1;
    }
    // A restarted shell has forgotten every icon.
    void RestartShell() { Icons.clear(); }

    struct Balloon {
        std::string Title, Text;
        bool operator==(const Balloon& other) const { return Title == other.Title && Text == other.Text; }
    };
    std::map<unsigned, Shown> Icons;
    std::vector<Balloon> Balloons;  // those shown on an icon, in order
    bool IconsLoaded = false;
};
