/*
 * Answers questions about processes and windows from maps a test fills, in place of the operating
 * system. A process handle is the address of its entry in Processes, so a change the test makes to
 * that entry shows at once through a handle already open. Opening and closing move OpenHandles up
 * and down, which lets a test check that the code under test gave back what it opened. Window and
 * snapshot lookups go by handle or id and need no open process.
 */
#pragma once
#include "engine/core/process_queries.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Processes by id, each with what its handle answers; windows by handle, each
// with its process and its children's. Counts the questions that cost a
// round trip beyond opening the process.
class FakeProcessQueries : public ProcessQueries {
public:
    struct Process {
        uint64_t Created = 1;
        std::string ImagePath;  // empty: the image-name query fails
        uint32_t Level = 0x2000;
        bool Opens = true;
        bool TokenReadable = true;
        bool Timed = true;
    };
    struct Window {
        uint32_t Process;
        std::vector<uint32_t> Children;  // the processes of its child windows
    };

    uint32_t WindowProcess(WindowHandle window) override
    {
        auto found = Windows.find(window);
        return found != Windows.end() ? found->second.Process : 0;
    }
    // A known window's list replaces what the vector held; for an unknown one the vector is left
    // as it was.
    void ChildWindowProcesses(WindowHandle window, std::vector<uint32_t>* processes) override
    {
        ++ChildQueries;
        auto found = Windows.find(window);
        if (found != Windows.end()) *processes = found->second.Children;
    }
    // An entry with Opens false fails just like a missing id, and neither raises OpenHandles.
    // CloseProcess lowers the count without looking at its argument, so closing the nullptr of a
    // failed open would leave it at -1.
    ProcessHandle OpenProcess(uint32_t processId) override
    {
        auto found = Processes.find(processId);
        if (found == Processes.end() || !found->second.Opens) return nullptr;
        ++OpenHandles;
        return &found->second;
    }
    void CloseProcess(ProcessHandle) override { --OpenHandles; }
    bool CreationTime(ProcessHandle process, uint64_t* time) override
    {
        if (!Of(process).Timed) return false;
        *time = Of(process).Created;
        return true;
    }
    bool ImagePath(ProcessHandle process, std::string* path) override
    {
        // Counted before the answer is known, so a failed query counts as well.
        ++ImageQueries;
        if (Of(process).ImagePath.empty()) return false;
        *path = Of(process).ImagePath;
        return true;
    }
    bool IntegrityLevel(ProcessHandle process, uint32_t* level) override
    {
        ++TokenQueries;
        if (!Of(process).TokenReadable) return false;
        *level = Of(process).Level;
        return true;
    }
    bool OwnIntegrityLevel(uint32_t* level) override
    {
        if (!OwnTokenReadable) return false;
        *level = OwnLevel;
        return true;
    }
    bool SnapshotExeName(uint32_t processId, std::string* name) override
    {
        ++SnapshotQueries;
        auto found = Snapshots.find(processId);
        if (found == Snapshots.end()) return false;
        *name = found->second;
        return true;
    }

    // Open handles point into this map: adding entries leaves them valid, erasing an entry does
    // not.
    std::map<uint32_t, Process> Processes;
    std::map<WindowHandle, Window> Windows;
    std::map<uint32_t, std::string> Snapshots;  // process id -> the listed executable
    uint32_t OwnLevel = 0x2000;
    bool OwnTokenReadable = true;
    int OpenHandles = 0;
    int ImageQueries = 0;
    int TokenQueries = 0;
    int SnapshotQueries = 0;
    int ChildQueries = 0;

private:
    static Process& Of(ProcessHandle process) { return *static_cast<Process*>(process); }
};
