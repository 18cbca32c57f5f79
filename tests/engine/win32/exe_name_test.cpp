/*
 * Checks how a process gets its executable name: from its first module if a module snapshot
 * succeeds, otherwise from the process list. The fixture's tests pass ProcessExeName a table of
 * fake snapshot calls, which answer from the FakeToolhelp that the global Fake points to and count
 * the snapshots taken and still open. The last test asks the real system about a window of the
 * test program.
 */
#include "engine/win32/exe_name.h"

#include "engine/win32/wide_text.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <map>
#include <vector>

namespace {

// What the replaced snapshot calls report: a process list, the first module
// of each process whose module snapshot succeeds, and how often a module
// snapshot fails with ERROR_BAD_LENGTH before it succeeds.
struct FakeToolhelp {
    struct Process {
        DWORD Id;
        const char* ExeFile;
    };
    std::vector<Process> Processes;
    std::map<DWORD, const char*> FirstModules;
    int BadLengthFailures = 0;

    int ModuleSnapshots = 0;
    int OpenSnapshots = 0;
    size_t NextProcess = 0;
    DWORD ModulesOf = 0;
};

// The fakes are plain functions with no context argument, so they reach the running test's data
// through this pointer. It is set only between SetUp and TearDown.
FakeToolhelp* Fake = nullptr;
HANDLE const ProcessList = reinterpret_cast<HANDLE>(0x100);
HANDLE const ModuleList = reinterpret_cast<HANDLE>(0x200);

HANDLE WINAPI FakeCreateSnapshot(DWORD flags, DWORD processId)
{
    if (flags == TH32CS_SNAPPROCESS) {
        ++Fake->OpenSnapshots;
        return ProcessList;
    }
    // Counted before any failure, so the tests see attempts and not just successes.
    ++Fake->ModuleSnapshots;
    if (Fake->BadLengthFailures > 0) {
        --Fake->BadLengthFailures;
        SetLastError(ERROR_BAD_LENGTH);
        return INVALID_HANDLE_VALUE;
    }
    if (Fake->FirstModules.count(processId) == 0) {
        SetLastError(ERROR_PARTIAL_COPY);  // what a 64-bit process gives a 32-bit caller
        return INVALID_HANDLE_VALUE;
    }
    ++Fake->OpenSnapshots;
    Fake->ModulesOf = processId;
    return ModuleList;
}

BOOL WINAPI FakeProcessNext(HANDLE snapshot, PROCESSENTRY32W* entry)
{
    // Toolhelp wants dwSize filled in before the call; a caller that forgets it gets FALSE here
    // too.
    if (snapshot != ProcessList || entry->dwSize != sizeof *entry) return FALSE;
    if (Fake->NextProcess >= Fake->Processes.size()) return FALSE;
    const FakeToolhelp::Process& process = Fake->Processes[Fake->NextProcess++];
    entry->th32ProcessID = process.Id;
    std::wcscpy(entry->szExeFile, Wide(process.ExeFile).c_str());
    return TRUE;
}

BOOL WINAPI FakeProcessFirst(HANDLE snapshot, PROCESSENTRY32W* entry)
{
    Fake->NextProcess = 0;
    return FakeProcessNext(snapshot, entry);
}

BOOL WINAPI FakeModuleFirst(HANDLE snapshot, MODULEENTRY32W* module)
{
    if (snapshot != ModuleList || module->dwSize != sizeof *module) return FALSE;
    // The lookup finds an entry, because ModulesOf is set only after FakeCreateSnapshot has found
    // the process in FirstModules.
    std::wcscpy(module->szExePath, Wide(Fake->FirstModules[Fake->ModulesOf]).c_str());
    return TRUE;
}

BOOL WINAPI FakeClose(HANDLE)
{
    --Fake->OpenSnapshots;
    return TRUE;
}

class ExeNameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Fake = &System;
        // The process asked for sits between two others in the list.
        System.Processes = {{4, "System"}, {1234, "notepad.exe"}, {5678, "explorer.exe"}};
    }
    void TearDown() override
    {
        // Failed snapshots are not counted as open, so closing an invalid handle would take the
        // count below zero and fail here as well.
        EXPECT_EQ(System.OpenSnapshots, 0) << "every snapshot is closed";
        Fake = nullptr;
    }

    FakeToolhelp System;
    ToolhelpCalls Calls{FakeCreateSnapshot, FakeProcessFirst, FakeProcessNext, FakeModuleFirst, FakeClose};
    std::string Name = "before";
};

TEST_F(ExeNameTest, NameFromTheFirstModuleWithoutFolder)
{
    // ソ ends in the byte of a backslash.
    System.FirstModules = {{1234, "C:\\ツール\\ソフト.exe"}};
    EXPECT_TRUE(ProcessExeName(Calls, 1234, &Name));
    // A bytewise search for the last backslash would stop inside ソ and return フト.exe.
    EXPECT_EQ(Name, "ソフト.exe");
    EXPECT_EQ(System.ModuleSnapshots, 1);
}

TEST_F(ExeNameTest, ProcessWithoutModuleSnapshotIsNamedFromTheProcessList)
{
    EXPECT_TRUE(ProcessExeName(Calls, 1234, &Name));
    EXPECT_EQ(Name, "notepad.exe");
    // One attempt only: ERROR_PARTIAL_COPY, unlike ERROR_BAD_LENGTH, is not retried.
    EXPECT_EQ(System.ModuleSnapshots, 1);
}

TEST_F(ExeNameTest, ModuleSnapshotRetriedAfterBadLengthWithinItsBound)
{
    System.FirstModules = {{1234, "C:\\Windows\\NOTEPAD.EXE"}};
    System.BadLengthFailures = 2;
    EXPECT_TRUE(ProcessExeName(Calls, 1234, &Name));
    // The upper case tells the module's name from the listed notepad.exe, which the second half
    // expects.
    EXPECT_EQ(Name, "NOTEPAD.EXE");
    EXPECT_EQ(System.ModuleSnapshots, 3);
    // A system that never stops asking: give up and take the listed name.
    System.ModuleSnapshots = 0;
    System.BadLengthFailures = 1000;
    EXPECT_TRUE(ProcessExeName(Calls, 1234, &Name));
    EXPECT_EQ(Name, "notepad.exe");
    EXPECT_EQ(System.ModuleSnapshots, ModuleSnapshotAttempts);
}

TEST_F(ExeNameTest, NoNameForAnUnlistedProcessOrMissingCalls)
{
    System.FirstModules = {{999, "C:\\gone.exe"}};
    EXPECT_FALSE(ProcessExeName(Calls, 999, &Name));
    // The process has a module but is not listed, and no module snapshot is even tried: the list
    // decides first.
    EXPECT_EQ(System.ModuleSnapshots, 0);
    ToolhelpCalls partial = Calls;
    partial.ModuleFirst = nullptr;
    EXPECT_FALSE(ProcessExeName(partial, 1234, &Name));
    EXPECT_EQ(Name, "before");
}

TEST(ExeNameSystemTest, OwnWindowNamedByTheSystemCalls)
{
    // Message-only, so that no display is needed.
    HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    std::string name;
    EXPECT_TRUE(GetExeName(window, &name));
    EXPECT_STRCASEEQ(name.c_str(), "qb_tests.exe");
    DestroyWindow(window);
    // The handle no longer names a window, so there is no process to look up.
    EXPECT_FALSE(GetExeName(window, &name));
}

} // namespace
