// Proves which of the hook library's data other processes see: the section
// marked shared must be one copy for every process that loads the library,
// and every other section of it must be each process's own.
// Run without arguments; it starts a second copy of itself and exits 0 when
// both hold.
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

// The second process finds the event by this name alone, since it is started without inheriting
// handles.
const char ReadyEvent[] = "qb-shared-probe-ready";
const char DoneEvent[] = "qb-shared-probe-done";
// The second process answers with the complement, ~0x51425348 = 0xAEBDACB7, which equals neither
// marker, so an answer cannot be mistaken for a word left as it was written.
const DWORD SharedMarker = 0x51425348;   // written into the shared section
const DWORD PrivateMarker = 0x51425056;  // written into the ordinary data section

// A null Start means that the section was not found; main checks it before LastWord forms an
// address from it.
struct Section {
    BYTE* Start = nullptr;
    DWORD Size = 0;
    DWORD Characteristics = 0;
};

// Walks the headers of the loaded image, as a module handle is the address it is mapped at. A name
// of eight characters has no terminating zero in the header, hence the bounded comparison.
Section FindSection(HMODULE module, const char* name)
{
    BYTE* base = reinterpret_cast<BYTE*>(module);
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    IMAGE_SECTION_HEADER* sections = IMAGE_FIRST_SECTION(nt);
    for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i) {
        if (std::strncmp(reinterpret_cast<const char*>(sections[i].Name), name, IMAGE_SIZEOF_SHORT_NAME) == 0) {
            // VirtualSize is the length in use, not rounded up to a page or to the file's
            // alignment; main's exact size check depends on that.
            return Section{base + sections[i].VirtualAddress, sections[i].Misc.VirtualSize, sections[i].Characteristics};
        }
    }
    return Section{};
}

// Only the one section may carry the shared flag.
int CountSharedSections(HMODULE module)
{
    BYTE* base = reinterpret_cast<BYTE*>(module);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    IMAGE_SECTION_HEADER* sections = IMAGE_FIRST_SECTION(nt);
    int shared = 0;
    for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i) {
        if (sections[i].Characteristics & IMAGE_SCN_MEM_SHARED) ++shared;
    }
    return shared;
}

// Needs a section of at least four bytes. With the 12 bytes main expects of .shared, this is the
// word at offset 8.
DWORD* LastWord(const Section& section) { return reinterpret_cast<DWORD*>(section.Start + section.Size - sizeof(DWORD)); }

int RunFirst(const char* self, const Section& shared, const Section& data)
{
    // Created before the second process starts, so that opening it by name succeeds there. It is a
    // manual-reset event and stays set however late the other side begins to wait.
    HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, ReadyEvent);
    HANDLE done = CreateEventA(nullptr, TRUE, FALSE, DoneEvent);
    // The shared word belongs to all processes that have the library loaded, so its value is kept
    // and put back after the exchange.
    DWORD savedShared = *LastWord(shared);
    DWORD savedData = *LastWord(data);
    *LastWord(shared) = SharedMarker;
    *LastWord(data) = PrivateMarker;
    char commandLine[MAX_PATH + 16];
    std::snprintf(commandLine, sizeof commandLine, "\"%s\" second", self);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        std::printf("FAIL cannot start the second process\n");
        return 1;
    }
    SetEvent(ready);
    // The second process writes its answer before it exits, so waiting for the exit also orders
    // the read of the shared word below.
    DWORD waited = WaitForSingleObject(process.hProcess, 20000);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    bool sharedBack = *LastWord(shared) == ~SharedMarker;  // the second process answered through it
    *LastWord(shared) = savedShared;
    *LastWord(data) = savedData;
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    CloseHandle(ready);
    CloseHandle(done);
    if (waited != WAIT_OBJECT_0 || exitCode != 0) return 1;
    std::printf("%s the first process sees the second's write to the shared section\n", sharedBack ? "ok" : "FAIL");
    return sharedBack ? 0 : 1;
}

int RunSecond(const Section& shared, const Section& data)
{
    HANDLE ready = OpenEventA(SYNCHRONIZE, FALSE, ReadyEvent);
    if (ready == nullptr || WaitForSingleObject(ready, 20000) != WAIT_OBJECT_0) return 1;
    // Both words are judged before the answer overwrites the shared one.
    bool seesShared = *LastWord(shared) == SharedMarker;
    bool privateData = *LastWord(data) != PrivateMarker;
    std::printf("%s the second process sees the first's write to the shared section\n", seesShared ? "ok" : "FAIL");
    std::printf("%s the second process does not see the first's ordinary data\n", privateData ? "ok" : "FAIL");
    *LastWord(shared) = ~SharedMarker;
    return seesShared && privateData ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    HMODULE library = LoadLibraryA("qbddll.dll");
    if (library == nullptr) {
        std::printf("FAIL qbddll.dll does not load\n");
        return 1;
    }
    Section shared = FindSection(library, ".shared");
    Section data = FindSection(library, ".data");
    if (shared.Start == nullptr || data.Start == nullptr) {
        std::printf("FAIL no .shared or .data section\n");
        return 1;
    }
    // The second copy has loaded the library itself by now, while the first still holds it, so the
    // shared section stays alive between them.
    if (argc > 1) return RunSecond(shared, data);
    bool oneShared = CountSharedSections(library) == 1 && (shared.Characteristics & IMAGE_SCN_MEM_SHARED);
    // MouseHook, MainWnd and CapOn, nothing more.
    bool sizeRight = shared.Size == 3 * sizeof(DWORD);
    std::printf("%s only .shared is marked shared\n", oneShared ? "ok" : "FAIL");
    std::printf("%s .shared holds exactly the three mouse-hook fields (%lu bytes)\n", sizeRight ? "ok" : "FAIL",
                static_cast<unsigned long>(shared.Size));
    int result = RunFirst(argv[0], shared, data);
    return oneShared && sizeRight && result == 0 ? 0 : 1;
}
