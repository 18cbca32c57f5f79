#pragma once
#include "engine/core/application_names.h"
#include "engine/core/process_queries.h"

// The process queries made with the real Windows API.
class Win32ProcessQueries : public ProcessQueries {
public:
    uint32_t WindowProcess(WindowHandle window) override;
    void ChildWindowProcesses(WindowHandle window, std::vector<uint32_t>* processes) override;
    ProcessHandle OpenProcess(uint32_t processId) override;
    void CloseProcess(ProcessHandle process) override;
    bool CreationTime(ProcessHandle process, uint64_t* time) override;
    bool ImagePath(ProcessHandle process, std::string* path) override;
    bool IntegrityLevel(ProcessHandle process, uint32_t* level) override;
    bool OwnIntegrityLevel(uint32_t* level) override;
    bool SnapshotExeName(uint32_t processId, std::string* name) override;
};

// The program's one lookup, so that every part of it shares what is remembered.
// For the main thread only.
ApplicationNames& SystemApplicationNames();
