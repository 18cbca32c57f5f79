/*
 * Finds the file name of the program behind a process by way of Toolhelp snapshots. ProcessExeName
 * looks for the process in the system's list, then asks for the path of its first module, and
 * falls back on the name in the list entry. The calls come in as a table of pointers, which
 * SystemToolhelpCalls fills from Kernel32. GetExeName starts from a window and goes through
 * SystemApplicationNames instead.
 */
#include "engine/win32/exe_name.h"

#include "engine/core/cp932_text.h"
#include "engine/win32/process_queries.h"
#include "engine/win32/wide_text.h"

#include <cwchar>

namespace {

template <typename Call>
void LookUp(HMODULE library, const char* name, Call* call)
{
    *call = reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

ToolhelpCalls LookUpToolhelpCalls()
{
    ToolhelpCalls calls;
    HMODULE kernel = GetModuleHandleW(L"Kernel32.DLL");
    if (kernel == nullptr) return calls;
    LookUp(kernel, "CreateToolhelp32Snapshot", &calls.CreateSnapshot);
    LookUp(kernel, "Process32FirstW", &calls.ProcessFirst);
    LookUp(kernel, "Process32NextW", &calls.ProcessNext);
    LookUp(kernel, "Module32FirstW", &calls.ModuleFirst);
    calls.CloseSnapshot = CloseHandle;
    return calls;
}

// A fixed-size text field of a snapshot entry, even one left unterminated; a
// character without a code page 932 form matches no application's name.
template <size_t Size>
std::string FieldText(const wchar_t (&field)[Size])
{
    std::string text;
    Cp932(std::wstring(field, wcsnlen(field, Size)), &text);
    return text;
}

bool FindProcessEntry(const ToolhelpCalls& calls, uint32_t processId, PROCESSENTRY32W* entry)
{
    HANDLE snapshot = calls.CreateSnapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return false;
    *entry = PROCESSENTRY32W{};
    // Process32FirstW fails unless the entry's size is set beforehand.
    entry->dwSize = sizeof *entry;
    bool found = false;
    for (BOOL more = calls.ProcessFirst(snapshot, entry); more; more = calls.ProcessNext(snapshot, entry)) {
        // On a match the loop stops at once, which leaves that process's entry in *entry for the
        // caller's fallback.
        found = entry->th32ProcessID == processId;
        if (found) break;
    }
    calls.CloseSnapshot(snapshot);
    return found;
}

HANDLE TakeModuleSnapshot(const ToolhelpCalls& calls, uint32_t processId)
{
    HANDLE snapshot = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < ModuleSnapshotAttempts; ++attempt) {
        snapshot = calls.CreateSnapshot(TH32CS_SNAPMODULE, processId);
        // Only ERROR_BAD_LENGTH is worth another try; a different error, such as
        // ERROR_PARTIAL_COPY, ends the loop at the attempt that meets it.
        if (snapshot != INVALID_HANDLE_VALUE || GetLastError() != ERROR_BAD_LENGTH) break;
    }
    return snapshot;
}

// The full path of the process's first module, which is its executable.
bool ExecutablePath(const ToolhelpCalls& calls, uint32_t processId, std::string* path)
{
    HANDLE snapshot = TakeModuleSnapshot(calls, processId);
    if (snapshot == INVALID_HANDLE_VALUE) return false;
    MODULEENTRY32W module = {};
    module.dwSize = sizeof module;
    // An empty path counts as not found, so the caller turns to the process entry.
    bool found = calls.ModuleFirst(snapshot, &module) != 0 && module.szExePath[0] != 0;
    calls.CloseSnapshot(snapshot);
    if (found) *path = FieldText(module.szExePath);
    return found;
}

} // namespace

const ToolhelpCalls& SystemToolhelpCalls()
{
    // Filled on the first call and kept for the rest of the run.
    static const ToolhelpCalls calls = LookUpToolhelpCalls();
    return calls;
}

bool ProcessExeName(const ToolhelpCalls& calls, uint32_t processId, std::string* name)
{
    // The helpers call through the pointers without testing them, so a gap in the table has to
    // stop here.
    if (!calls.Complete()) return false;
    PROCESSENTRY32W entry;
    if (!FindProcessEntry(calls, processId, &entry)) return false;
    // A 32-bit caller gets no module snapshot of a 64-bit process
    // (ERROR_PARTIAL_COPY); the process entry holds the executable's file name.
    std::string path;
    if (!ExecutablePath(calls, processId, &path)) path = FieldText(entry.szExeFile);
    std::string found = FileNamePart(path.c_str());
    if (found.empty()) return false;
    *name = found;
    return true;
}

bool GetExeName(HWND window, std::string* name) { return SystemApplicationNames().ExeName(window, name); }
