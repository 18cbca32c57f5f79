/*
 * Answers questions about windows and processes: who owns a window, when a process started, its
 * image path and its integrity level. A caller goes from a window to a process id, opens the
 * process, passes the handle to the queries and ends with CloseProcess. Queries that can fail
 * return false and leave their output alone, while WindowProcess reports failure as 0.
 * SystemApplicationNames ties one query object to the shared name lookup.
 */
#include "engine/win32/process_queries.h"

#include "engine/win32/exe_name.h"

#include <windows.h>

namespace {

constexpr DWORD ImagePathChars = 32768;  // the longest path the system takes
// The program is built for systems before these; they are found at run time.
constexpr DWORD ProcessQueryLimitedInformation = 0x1000;
using QueryImageNameCall = BOOL(WINAPI*)(HANDLE, DWORD, LPWSTR, PDWORD);

// Kernel32 is loaded in every process, so its handle is taken without a reference to release.
QueryImageNameCall LookUpQueryImageName()
{
    HMODULE kernel = GetModuleHandleW(L"Kernel32.DLL");
    if (kernel == nullptr) return nullptr;
    return reinterpret_cast<QueryImageNameCall>(
        reinterpret_cast<void*>(GetProcAddress(kernel, "QueryFullProcessImageNameW")));
}

// Adds one entry for each child window, so a process with three children appears three times. TRUE
// keeps the enumeration going.
BOOL CALLBACK CollectChildProcess(HWND child, LPARAM processesAddress)
{
    DWORD process = 0;
    GetWindowThreadProcessId(child, &process);
    reinterpret_cast<std::vector<uint32_t>*>(processesAddress)->push_back(process);
    return TRUE;
}

bool ReadIntegrityLevel(HANDLE process, uint32_t* level)
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token)) return false;
    // A mandatory label with its one sub-authority, the level.
    union {
        // The system writes the label and, behind it, the SID it points to into one buffer; the
        // union gives the room for both and the label's alignment.
        TOKEN_MANDATORY_LABEL Label;
        BYTE Space[sizeof(TOKEN_MANDATORY_LABEL) + SECURITY_MAX_SID_SIZE];
    } label;
    DWORD size = 0;
    bool read = GetTokenInformation(token, TokenIntegrityLevel, &label, sizeof label, &size) != 0;
    CloseHandle(token);
    if (!read || label.Label.Label.Sid == nullptr || !IsValidSid(label.Label.Label.Sid)) return false;
    UCHAR count = *GetSidSubAuthorityCount(label.Label.Label.Sid);
    // The level is the last sub-authority, at count - 1: S-1-16-8192 has one, so index 0 gives
    // 8192. A count of 0 would give no valid index.
    if (count == 0) return false;
    *level = *GetSidSubAuthority(label.Label.Label.Sid, count - 1);
    return true;
}

} // namespace

uint32_t Win32ProcessQueries::WindowProcess(WindowHandle window)
{
    DWORD process = 0;
    if (GetWindowThreadProcessId(static_cast<HWND>(window), &process) == 0) return 0;
    return process;
}

void Win32ProcessQueries::ChildWindowProcesses(WindowHandle window, std::vector<uint32_t>* processes)
{
    EnumChildWindows(static_cast<HWND>(window), CollectChildProcess, reinterpret_cast<LPARAM>(processes));
}

// Null on failure; otherwise the caller owns the handle. The limited right is enough for the
// queries below.
ProcessHandle Win32ProcessQueries::OpenProcess(uint32_t processId)
{
    return ::OpenProcess(ProcessQueryLimitedInformation, FALSE, processId);
}

void Win32ProcessQueries::CloseProcess(ProcessHandle process) { CloseHandle(static_cast<HANDLE>(process)); }

bool Win32ProcessQueries::CreationTime(ProcessHandle process, uint64_t* time)
{
    FILETIME created, exited, kernel, user;
    // The high half goes above the low one: high 1 and low 2 give 4294967298, in units of 100 ns.
    if (!GetProcessTimes(static_cast<HANDLE>(process), &created, &exited, &kernel, &user)) return false;
    *time = (static_cast<uint64_t>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
    return true;
}

// Asked for in UTF-16 and converted to code page 932 here, whatever the
// system's own code page.
bool Win32ProcessQueries::ImagePath(ProcessHandle process, std::string* path)
{
    static const QueryImageNameCall queryImageName = LookUpQueryImageName();
    if (queryImageName == nullptr) return false;
    std::wstring wide(ImagePathChars, L'\0');
    // Goes in as the buffer's size and comes back as the path's length without the terminator.
    DWORD chars = ImagePathChars;
    if (!queryImageName(static_cast<HANDLE>(process), 0, &wide[0], &chars) || chars == 0) return false;
    // The first call only measures, the second writes. As chars leaves out the terminator, bytes
    // does too, and the string gets no stray zero at its end.
    int bytes = WideCharToMultiByte(932, 0, wide.data(), static_cast<int>(chars), nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return false;
    path->assign(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(932, 0, wide.data(), static_cast<int>(chars), &(*path)[0], bytes, nullptr, nullptr);
    return true;
}

bool Win32ProcessQueries::IntegrityLevel(ProcessHandle process, uint32_t* level)
{
    return ReadIntegrityLevel(static_cast<HANDLE>(process), level);
}

bool Win32ProcessQueries::OwnIntegrityLevel(uint32_t* level) { return ReadIntegrityLevel(GetCurrentProcess(), level); }

bool Win32ProcessQueries::SnapshotExeName(uint32_t processId, std::string* name)
{
    return ProcessExeName(SystemToolhelpCalls(), processId, name);
}

ApplicationNames& SystemApplicationNames()
{
    // Made before names, which is built on it, and therefore destroyed after it.
    static Win32ProcessQueries queries;
    static ApplicationNames names(queries);
    return names;
}
