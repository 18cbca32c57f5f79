#pragma once
#include "engine/core/platform.h"
#include "engine/core/process_queries.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The integrity level of a program run as the user; the level the tool
// assumes for itself when its own token cannot be read.
constexpr uint32_t MediumIntegrity = 0x2000;
// What owns a Store application's window on Windows 10 and 11.
extern const char FrameHostExeName[];
// Processes remembered at most; the oldest is forgotten first.
constexpr size_t RememberedProcesses = 64;

// What the lookup tells of the application owning a window.
struct ApplicationFacts {
    std::string ExeName;    // without folder
    bool Elevated = false;  // above the caller's integrity level, or its token unreadable: it takes no input from it
};

// Names the application owning a window: by the image name its process gives,
// by the snapshots where it gives none, by the process of its content for a
// Store application's frame. What a process gave is remembered under its id
// and creation time, so that a switch back asks only for the time.
class ApplicationNames {
public:
    explicit ApplicationNames(ProcessQueries& queries);

    // False, and facts untouched, when no name is found.
    bool Describe(WindowHandle window, ApplicationFacts* facts);
    // The executable file name alone; false, and name untouched, when not found.
    bool ExeName(WindowHandle window, std::string* name);

private:
    struct KnownProcess {
        uint32_t Id;
        uint64_t Created;
        ApplicationFacts Facts;
    };

    bool DescribeProcess(uint32_t processId, ApplicationFacts* facts);
    bool AskProcess(uint32_t processId, ProcessHandle process, ApplicationFacts* facts);
    bool RunsAboveCaller(ProcessHandle process);
    const KnownProcess* Known(uint32_t processId, uint64_t created) const;
    void Remember(uint32_t processId, uint64_t created, const ApplicationFacts& facts);

    ProcessQueries& Queries;
    std::vector<KnownProcess> Remembered;
    uint32_t OwnLevel = 0;  // 0: not asked yet
};
