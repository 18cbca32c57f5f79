#include "win32_resident_platform.h"

#include <windows.h>
#include <tlhelp32.h>

static_assert(SmoothingBgr == FE_FONTSMOOTHINGORIENTATIONBGR, "the system's orientation values");
static_assert(SmoothingRgb == FE_FONTSMOOTHINGORIENTATIONRGB, "the system's orientation values");
static_assert(RotationNormal == DMDO_DEFAULT && RotationUpsideDown == DMDO_180, "the system's rotation values");

bool Win32ResidentPlatform::GetDisplayRotation(uint32_t* rotation)
{
    DEVMODEA mode = {};
    mode.dmSize = sizeof mode;
    if (!EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode)) return false;
    if ((mode.dmFields & DM_DISPLAYORIENTATION) == 0) return false;
    *rotation = mode.dmDisplayOrientation;
    return true;
}

bool Win32ResidentPlatform::GetFontSmoothingOrientation(uint32_t* orientation)
{
    UINT value = 0;
    if (!SystemParametersInfoA(SPI_GETFONTSMOOTHINGORIENTATION, 0, &value, 0)) return false;
    *orientation = value;
    return true;
}

void Win32ResidentPlatform::SetFontSmoothingOrientation(uint32_t orientation, bool updateProfile)
{
    UINT flags = SPIF_SENDCHANGE | (updateProfile ? SPIF_UPDATEINIFILE : 0);
    SystemParametersInfoA(SPI_SETFONTSMOOTHINGORIENTATION, 0, reinterpret_cast<PVOID>(static_cast<UINT_PTR>(orientation)),
                          flags);
}

void Win32ResidentPlatform::InvalidateAllWindows() { InvalidateRect(nullptr, nullptr, TRUE); }

uint32_t Win32ResidentPlatform::GetWindowThreadProcessId(WindowHandle window, uint32_t* processId)
{
    DWORD process = 0;
    DWORD thread = ::GetWindowThreadProcessId(static_cast<HWND>(window), &process);
    if (processId != nullptr) *processId = process;
    return thread;
}

bool Win32ResidentPlatform::AttachThreadInput(uint32_t fromThread, uint32_t toThread, bool attach)
{
    return ::AttachThreadInput(fromThread, toThread, attach) != 0;
}

uint32_t Win32ResidentPlatform::GetCurrentThreadId() { return ::GetCurrentThreadId(); }

namespace {

// The snapshot calls are looked up at run time, so that a system without them
// only loses the application tracking.
struct ToolhelpCalls {
    decltype(&CreateToolhelp32Snapshot) CreateSnapshot = nullptr;
    decltype(&Process32First) ProcessFirst = nullptr;
    decltype(&Process32Next) ProcessNext = nullptr;
    decltype(&Module32First) ModuleFirst = nullptr;

    ToolhelpCalls()
    {
        HMODULE kernel = GetModuleHandleA("Kernel32.DLL");
        if (kernel == nullptr) return;
        CreateSnapshot = reinterpret_cast<decltype(CreateSnapshot)>(
            reinterpret_cast<void*>(GetProcAddress(kernel, "CreateToolhelp32Snapshot")));
        ProcessFirst = reinterpret_cast<decltype(ProcessFirst)>(
            reinterpret_cast<void*>(GetProcAddress(kernel, "Process32First")));
        ProcessNext = reinterpret_cast<decltype(ProcessNext)>(
            reinterpret_cast<void*>(GetProcAddress(kernel, "Process32Next")));
        ModuleFirst = reinterpret_cast<decltype(ModuleFirst)>(
            reinterpret_cast<void*>(GetProcAddress(kernel, "Module32First")));
    }
    bool Complete() const { return CreateSnapshot && ProcessFirst && ProcessNext && ModuleFirst; }
};

bool ProcessListed(const ToolhelpCalls& calls, uint32_t processId)
{
    HANDLE snapshot = calls.CreateSnapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return false;
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    bool found = false;
    for (BOOL more = calls.ProcessFirst(snapshot, &entry); more && !found; more = calls.ProcessNext(snapshot, &entry)) {
        found = entry.th32ProcessID == processId;
    }
    CloseHandle(snapshot);
    return found;
}

} // namespace

bool Win32ResidentPlatform::GetProcessImagePath(uint32_t processId, std::string* path)
{
    static const ToolhelpCalls calls;
    if (!calls.Complete() || !ProcessListed(calls, processId)) return false;
    HANDLE snapshot = calls.CreateSnapshot(TH32CS_SNAPMODULE, processId);
    if (snapshot == INVALID_HANDLE_VALUE) return false;
    MODULEENTRY32 module = {};
    module.dwSize = sizeof module;
    // The first module of a process is its executable.
    bool found = calls.ModuleFirst(snapshot, &module) != 0;
    CloseHandle(snapshot);
    if (found) *path = module.szExePath;
    return found;
}

void Win32ResidentPlatform::GetScreenSize(int32_t* width, int32_t* height)
{
    *width = GetSystemMetrics(SM_CXSCREEN);
    *height = GetSystemMetrics(SM_CYSCREEN);
}

void Win32ResidentPlatform::MessageBeep() { ::MessageBeep(MB_OK); }
