#pragma once
#include <windows.h>
#include <tlhelp32.h>

#include <cstdint>
#include <string>

// The Toolhelp calls. The system's are looked up at run time, so that a system
// without them only loses the application names; a test puts in its own.
struct ToolhelpCalls {
    decltype(&CreateToolhelp32Snapshot) CreateSnapshot = nullptr;
    decltype(&Process32FirstW) ProcessFirst = nullptr;
    decltype(&Process32NextW) ProcessNext = nullptr;
    decltype(&Module32FirstW) ModuleFirst = nullptr;
    decltype(&CloseHandle) CloseSnapshot = nullptr;

    bool Complete() const { return CreateSnapshot && ProcessFirst && ProcessNext && ModuleFirst && CloseSnapshot; }
};

// A module snapshot that fails with ERROR_BAD_LENGTH is to be taken again;
// a bound keeps a system that always answers so from hanging the tool.
constexpr int ModuleSnapshotAttempts = 8;

// Kernel32's own; a call it lacks stays null.
const ToolhelpCalls& SystemToolhelpCalls();

// The executable file name, without folder, of a listed process; false, and
// the name untouched, when the process is not listed or a call is missing.
bool ProcessExeName(const ToolhelpCalls& calls, uint32_t processId, std::string* name);

// The executable file name of the application owning the window, as the
// program's one lookup gives it; false, and the name untouched, when not found.
bool GetExeName(HWND window, std::string* name);
