#pragma once
#include "engine/core/platform.h"

#include <cstdint>
#include <string>
#include <vector>

using ProcessHandle = void*;

// What the application lookup asks of the system about the process owning a
// window. A process is opened once per lookup, with rights limited to queries,
// which are granted for 64-bit and elevated processes as well.
class ProcessQueries {
public:
    virtual ~ProcessQueries() = default;

    // 0 when no process owns the window.
    virtual uint32_t WindowProcess(WindowHandle window) = 0;
    // The processes owning the window's child windows, in the system's order.
    virtual void ChildWindowProcesses(WindowHandle window, std::vector<uint32_t>* processes) = 0;

    // nullptr when the process cannot be opened.
    virtual ProcessHandle OpenProcess(uint32_t processId) = 0;
    virtual void CloseProcess(ProcessHandle process) = 0;
    // In the system's 100 ns steps: with the id, it tells a process from a later one given the same id.
    virtual bool CreationTime(ProcessHandle process, uint64_t* time) = 0;
    // The executable's full path, in code page 932.
    virtual bool ImagePath(ProcessHandle process, std::string* path) = 0;
    // The integrity level of the process's token (its mandatory label's
    // relative id); false when the token cannot be read.
    virtual bool IntegrityLevel(ProcessHandle process, uint32_t* level) = 0;
    // The same for the calling program itself.
    virtual bool OwnIntegrityLevel(uint32_t* level) = 0;

    // The executable file name from the system's process snapshots, for a
    // process whose image name cannot be asked for.
    virtual bool SnapshotExeName(uint32_t processId, std::string* name) = 0;
};
