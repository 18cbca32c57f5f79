// Answers the end-to-end scenarios' questions about the Wine desktop and acts
// on it, one command per run, in plain ASCII lines on standard output.
// CLASS and TITLE name a top-level window; "-" stands for any. Numbers are
// decimal or 0x-prefixed hexadecimal. Exit code 0 on success, 1 when the window
// is not found or the wait times out, 2 on a usage error. Texts are code page
// 932 in the arguments and the answers, whatever the system's code page is:
// they go through the wide calls as the programs' own do.
#include "engine/win32/wide_text.h"

#include <windows.h>
#include <commctrl.h>
#include <richedit.h>
#include <shellapi.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr char Usage[] =
    "usage: qb_probe COMMAND ...\n"
    "  find CLASS TITLE                  the window's handle\n"
    "  info CLASS TITLE                  handle, class, title, rect, client, style, exstyle,\n"
    "                                    topmost, visible, pid, xwindow, capture (rectangles in\n"
    "                                    screen pixels; xwindow is Wine's X window of it, or 0;\n"
    "                                    capture the window of its thread holding the mouse, or 0)\n"
    "  wait exists|visible|foreground|idle CLASS TITLE MS\n"
    "                                    (idle: its process waits for input)\n"
    "  foreground                        handle, class, title and xwindow of the foreground window\n"
    "  text CLASS TITLE                  the text of the window's edit control, one line per\n"
    "                                    line, then its selection (start, end)\n"
    "  menus                             the rectangle of each open popup menu, top-most first\n"
    "  untray CLASS TITLE ID             the window's tray icon ID taken away, as a restarted shell has\n"
    "  broadcast NAME                    the registered message NAME posted to every top-level window\n"
    "  workarea                          the work area rectangle\n"
    "  smoothing                         the font-smoothing stripe order: 0 BGR, 1 RGB\n"
    "  post CLASS TITLE MESSAGE WPARAM LPARAM\n"
    "  click X Y                         left click at screen pixels, through SendInput\n"
    "  down X Y                          the pointer to X Y, then the left button pressed\n"
    "  up X Y                            the pointer to X Y, then the left button released\n"
    "  keys EXTRA EVENT...               key events through SendInput in one batch, each +VK\n"
    "                                    (press) or -VK (release), EXTRA as their extra info\n"
    "  chars UNIT...                     UTF-16 units typed through SendInput in one batch, as a\n"
    "                                    touch keyboard types characters\n"
    "  item CLASS TITLE ID               a dialog control's handle, class, text, rect, checked,\n"
    "                                    enabled, visible\n"
    "  caption CLASS TITLE TEXT          \"id ID\" of each control of the window captioned TEXT\n"
    "  controls CLASS TITLE              \"control ID LEFT TOP RIGHT BOTTOM\" of each control of the\n"
    "                                    window (screen pixels)\n"
    "  textwindow TEXT                   the top-level window showing a control with TEXT, or\n"
    "                                    with TEXT as its first line: handle, class, title,\n"
    "                                    owner, the control's whole text\n"
    "  rows CLASS TITLE ID               a list view's rows: \"row INDEX SELECTED LEFT TOP RIGHT\n"
    "                                    BOTTOM TEXT|TEXT...\" (rectangles in screen pixels)\n"
    "  columns CLASS TITLE ID            a list view's \"column INDEX WIDTH\", \"title INDEX TEXTWIDTH\"\n"
    "                                    and \"cell ROW COLUMN TEXTWIDTH\" (pixels, as the list\n"
    "                                    measures the texts)\n"
    "  menuresource FILE                 every command of every menu resource of the program\n"
    "                                    file: \"command ID TEXT\"\n"
    "  version FILE                      the file's version resource: \"fixed A.B.C.D\", product,\n"
    "                                    version, fileversion, description\n"
    "  format CLASS TITLE                the look of the selection in the window's rich edit\n"
    "                                    control: bold, italic, underline 0|1, align left|center|right\n"
    "  selection CLASS TITLE             \"selection START END\" of the window's edit control\n"
    "  combo CLASS TITLE ID [TOP]        a combo box's entries \"entry TEXT\" in order, \"dropped 0|1\"\n"
    "                                    and its drop-down list \"list LEFT TOP RIGHT BOTTOM\n"
    "                                    ITEMHEIGHT TOPINDEX\", first scrolled to entry TOP if given\n"
    "  keystate VK                       \"down 0|1\": whether the system holds the key down\n"
    "  lastinput                         \"tick N\": the tick count of the system's last input\n"
    "  modules CLASS TITLE               \"module NAME\" for each module loaded in the window's process\n";

constexpr int ExitOk = 0;
constexpr int ExitNotFound = 1;
constexpr int ExitUsage = 2;
// Pause between two looks of the wait loop, so a state that comes and goes within one pause can be
// missed.
constexpr DWORD PollStepMs = 20;

// Returns 0 when the whole text is one number and -1 otherwise. Base 0 lets the prefix choose the
// radix: "0x1F" gives 31, "31" gives 31, and a bare leading zero means octal, so "010" gives 8.
// Negative numbers parse too, so callers with a range test it themselves.
int ParseNumber(const char* text, long long* value)
{
    char* end = nullptr;
    *value = std::strtoll(text, &end, 0);
    // An empty text leaves end at its start, and "12x" leaves end on the x; both count as
    // failures. *value has been written by then, so it means something only after a 0.
    return end != text && *end == '\0' ? 0 : -1;
}

// FindWindowW takes a null class or title as "match whatever is there", which is what "-" turns
// into.
const char* AnyOr(const char* name) { return std::strcmp(name, "-") == 0 ? nullptr : name; }

// Looks among top-level windows only and compares whole titles, so a part of a title finds
// nothing. The result is null when no window matches, and callers test for that.
HWND FindTarget(const char* className, const char* title)
{
    // Both wide strings are named locals because FindWindowW gets pointers into them. AnyOr is
    // asked about the narrow argument and only its null or non-null answer is used.
    std::wstring wideClass = Wide(className), wideTitle = Wide(title);
    return FindWindowW(AnyOr(className) != nullptr ? wideClass.c_str() : nullptr,
                       AnyOr(title) != nullptr ? wideTitle.c_str() : nullptr);
}

// A text the probe read, as code page 932 ("?" for what it cannot hold).
std::string Cp932Text(const wchar_t* text)
{
    std::string cp932;
    Cp932(text, &cp932);
    return cp932;
}

// Titles may hold code page 932 text: everything outside printable ASCII is
// written as \xHH so that the output stays ASCII.
void PrintText(const char* label, const char* text)
{
    std::printf("%s ", label);
    // The bytes are read as unsigned: as signed chars, those from 0x80 up would widen to negative
    // ints and print as \xffffff82 instead of \x82.
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c != 0; ++c) {
        // The backslash is escaped as well, so that a reader can undo the escapes without doubt.
        // It also occurs as the second byte of double-byte characters: the bytes 0x95 0x5C come
        // out as \x95\x5c. Line breaks become \x0d and \x0a, which keeps one answer on one line.
        if (*c >= 0x20 && *c < 0x7F && *c != '\\') std::putchar(*c);
        else std::printf("\\x%02x", *c);
    }
    std::putchar('\n');
}

void PrintRect(const char* label, const RECT& rect)
{
    std::printf("%s %ld %ld %ld %ld\n", label, rect.left, rect.top, rect.right, rect.bottom);
}

void PrintHandle(HWND window)
{
    // Window handles carry 32 significant bits even in 64-bit processes, so the narrowing to
    // unsigned long loses nothing and eight digits are enough.
    std::printf("window 0x%08lx\n", static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(window)));
}

void PrintNameAndTitle(HWND window)
{
    char text[512] = {};
    GetClassNameA(window, text, sizeof text);
    PrintText("class", text);
    wchar_t title[512] = {};
    // For a window of another process this reads the caption the system stores and sends no
    // message, so a busy program does not hold up the probe. Titles over 511 units are cut.
    GetWindowTextW(window, title, 512);
    PrintText("title", Cp932Text(title).c_str());
}

// Wine keeps the X window of a top-level window in this property; scenarios
// activate windows through the window manager with it, since a
// SetForegroundWindow from this process does not move the X focus.
void PrintXWindow(HWND window)
{
    // A window without the property gives null, which prints as 0x0.
    HANDLE xWindow = GetPropA(window, "__wine_x11_whole_window");
    std::printf("xwindow 0x%lx\n", static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(xWindow)));
}

RECT ClientOnScreen(HWND window)
{
    RECT client = {};
    GetClientRect(window, &client);
    // GetClientRect answers relative to the client area itself, so left and top are 0. Mapping the
    // rectangle as two points moves both corners: 0 0 300 200 in a client area that starts at
    // 104,127 becomes 104 127 404 327.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

int RunFind(char** args, int)
{
    HWND window = FindTarget(args[0], args[1]);
    if (window == nullptr) return ExitNotFound;
    PrintHandle(window);
    return ExitOk;
}

int RunInfo(char** args, int)
{
    HWND window = FindTarget(args[0], args[1]);
    if (window == nullptr) return ExitNotFound;
    PrintHandle(window);
    PrintNameAndTitle(window);
    RECT rect = {};
    GetWindowRect(window, &rect);
    PrintRect("rect", rect);
    PrintRect("client", ClientOnScreen(window));
    LONG exStyle = GetWindowLongA(window, GWL_EXSTYLE);
    std::printf("style 0x%08lx\n", static_cast<unsigned long>(GetWindowLongA(window, GWL_STYLE)));
    std::printf("exstyle 0x%08lx\n", static_cast<unsigned long>(exStyle));
    std::printf("topmost %d\n", (exStyle & WS_EX_TOPMOST) != 0 ? 1 : 0);
    std::printf("visible %d\n", IsWindowVisible(window) ? 1 : 0);
    BYTE alpha = 0;
    DWORD layeredFlags = 0;
    // Three things must hold before alpha means anything: the window is layered, its attributes
    // can be read, and the alpha flag is among them. Otherwise the line says "-", which keeps "no
    // alpha set" apart from a real value such as 255.
    if ((exStyle & WS_EX_LAYERED) != 0 && GetLayeredWindowAttributes(window, nullptr, &alpha, &layeredFlags) &&
        (layeredFlags & LWA_ALPHA) != 0) {
        std::printf("alpha %u\n", alpha);
    } else {
        std::printf("alpha -\n");
    }
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    std::printf("pid %lu\n", static_cast<unsigned long>(processId));
    PrintXWindow(window);
    GUITHREADINFO thread = {};
    // The size must be filled in before the call, or it fails. After a failure the zeroed
    // structure makes the capture line read 0.
    thread.cbSize = sizeof thread;
    // GetCapture would tell only of the probe's own thread, so the capture is asked of the thread
    // that owns the window.
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
    std::printf("capture 0x%08lx\n", static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(thread.hwndCapture)));
    return ExitOk;
}

// The null test matters because GetForegroundWindow itself returns null while activation changes
// hands; without it a window not found would pass as the foreground one.
bool IsForeground(HWND window) { return window != nullptr && GetForegroundWindow() == window; }

// Searches direct children only, class by class in the listed order, so a plain Edit wins over a
// rich edit wherever the two stand among the children.
HWND EditOf(HWND window)
{
    for (const wchar_t* name : {L"Edit", L"RichEdit50W", L"RichEdit20W", L"RichEdit20A"}) {
        HWND edit = FindWindowExW(window, nullptr, name, nullptr);
        if (edit != nullptr) return edit;
    }
    return nullptr;
}

// Done with its start: its process waits for input, so typed keys reach the
// text and nothing it still has to do overwrites them.
bool IsIdle(HWND window)
{
    DWORD processId = 0;
    if (window == nullptr || GetWindowThreadProcessId(window, &processId) == 0) return false;
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | SYNCHRONIZE, FALSE, processId);
    if (process == nullptr) return false;
    // A timeout of 0 makes this a question instead of a wait; RunWait does the repeating. Both
    // "still busy" and "failed" are non-zero and count as not idle.
    bool idle = WaitForInputIdle(process, 0) == 0;
    CloseHandle(process);
    return idle;
}

bool Exists(HWND window) { return window != nullptr; }
bool IsVisible(HWND window) { return window != nullptr && IsWindowVisible(window); }

// A named condition for the wait command. Holds is called with whatever FindTarget returned, null
// included, so each function in the table has to accept null and answer false.
struct WaitState {
    const char* Name;
    bool (*Holds)(HWND window);
};

const WaitState WaitStates[] = {
    {"exists", Exists}, {"visible", IsVisible}, {"foreground", IsForeground}, {"idle", IsIdle}};

const WaitState* FindWaitState(const char* name)
{
    for (const WaitState& state : WaitStates) {
        if (std::strcmp(state.Name, name) == 0) return &state;
    }
    return nullptr;
}

// Here the state comes first, so class, title and timeout are args[1] to args[3], one place later
// than in the other commands that name a window.
int RunWait(char** args, int)
{
    const WaitState* state = FindWaitState(args[0]);
    long long timeoutMs = 0;
    if (state == nullptr || ParseNumber(args[3], &timeoutMs) != 0) return ExitUsage;
    DWORD start = GetTickCount();
    for (;;) {
        // The window is looked up afresh in each pass, so one that is created, or closed and
        // created again, during the wait is still noticed.
        HWND window = FindTarget(args[1], args[2]);
        if (state->Holds(window)) {
            PrintHandle(window);
            return ExitOk;
        }
        // The state is tested before the time, so a timeout of 0 still gets one look. The unsigned
        // difference survives the wrap of the tick count: from 0xFFFFFFF0 to 0x10 is 0x20, or 32
        // ms.
        if (GetTickCount() - start >= timeoutMs) break;
        Sleep(PollStepMs);
    }
    std::printf("timeout\n");
    return ExitNotFound;
}

int RunForeground(char**, int)
{
    HWND window = GetForegroundWindow();
    // Printed before the null test on purpose of order: with no foreground window the answer is a
    // zero handle together with exit code 1.
    PrintHandle(window);
    if (window == nullptr) return ExitNotFound;
    PrintNameAndTitle(window);
    // The property belongs to top-level windows, so it is read from the root of the window's
    // parent chain.
    PrintXWindow(GetAncestor(window, GA_ROOT));
    return ExitOk;
}

// In the result, since pointers into this process mean nothing to the
// window's; it holds positions up to 65535.
void PrintSelection(HWND edit)
{
    // EM_GETSEL packs the start in the low word and the end in the high word: 0x00050002 is a
    // selection from 2 to 5. Equal numbers mean a caret with nothing selected.
    DWORD selection = static_cast<DWORD>(SendMessageA(edit, EM_GETSEL, 0, 0));
    std::printf("selection %lu %lu\n", static_cast<unsigned long>(LOWORD(selection)),
                static_cast<unsigned long>(HIWORD(selection)));
}

// The edit control of a window such as Notepad's, or the rich edit control
// of one such as WordPad's.
HWND FindEditOf(char** args)
{
    HWND window = FindTarget(args[0], args[1]);
    return window != nullptr ? EditOf(window) : nullptr;
}

// What the user sees in an editor window such as Notepad: its edit control's
// text, asked for across processes with WM_GETTEXT.
int RunText(char** args, int)
{
    HWND edit = FindEditOf(args);
    if (edit == nullptr) return ExitNotFound;
    LRESULT length = SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0);
    // The reported length leaves out the terminator, hence the extra element. The vector starts
    // zeroed, so the text ends properly even if the control copies nothing.
    std::vector<wchar_t> wide(static_cast<size_t>(length) + 1);
    SendMessageW(edit, WM_GETTEXT, wide.size(), reinterpret_cast<LPARAM>(wide.data()));
    std::string text = Cp932Text(wide.data());
    const char* line = text.c_str();
    for (;;) {
        // Splitting after the conversion to code page 932 is sound because the second byte of a
        // double-byte character is 0x40 or higher and so cannot be mistaken for a CR or LF. A text
        // ending in a line break gives a last empty line, and an empty text gives one empty line.
        const char* end = std::strstr(line, "\r\n");
        std::string part = end != nullptr ? std::string(line, end) : std::string(line);
        PrintText("line", part.c_str());
        if (end == nullptr) break;
        line = end + 2;
    }
    PrintSelection(edit);
    return ExitOk;
}

BOOL CALLBACK PrintMenuWindow(HWND window, LPARAM)
{
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    RECT rect = {};
    // "#32768" is the window class of popup menus. A longer class name is cut to 15 characters by
    // the buffer and still cannot compare equal.
    if (std::strcmp(name, "#32768") == 0 && IsWindowVisible(window) && GetWindowRect(window, &rect)) {
        PrintRect("menu", rect);
    }
    // TRUE keeps the enumeration going, so nested open submenus are listed too. EnumWindows goes
    // from the top of the Z order down, which gives the answer its order.
    return TRUE;
}

int RunMenus(char**, int)
{
    // With no menu open nothing is printed and the exit code is still 0.
    EnumWindows(PrintMenuWindow, 0);
    return ExitOk;
}

int RunUntray(char** args, int)
{
    long long id = 0;
    if (ParseNumber(args[2], &id) != 0) return ExitUsage;
    HWND window = FindTarget(args[0], args[1]);
    if (window == nullptr) return ExitNotFound;
    NOTIFYICONDATAA data = {};
    data.cbSize = sizeof data;
    // The shell knows a tray icon by its window and ID together, so these two fields are enough to
    // remove it. If there is no such icon the call fails and the command exits with 1.
    data.hWnd = window;
    data.uID = static_cast<UINT>(id);
    return Shell_NotifyIconA(NIM_DELETE, &data) ? ExitOk : ExitNotFound;
}

int RunBroadcast(char** args, int)
{
    // Registering the same name yields the same number in every process of the session, so this is
    // the message the receiving programs registered for themselves.
    UINT message = RegisterWindowMessageA(args[0]);
    if (message == 0) return ExitNotFound;
    // The message is posted, so the command ends before the windows have handled it; a scenario
    // has to wait for the effect.
    return PostMessageA(HWND_BROADCAST, message, 0, 0) ? ExitOk : ExitNotFound;
}

int RunWorkArea(char**, int)
{
    RECT area = {};
    // This setting describes the primary monitor's work area, in screen pixels.
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    PrintRect("workarea", area);
    return ExitOk;
}

int RunSmoothing(char**, int)
{
    UINT orientation = 0;
    if (!SystemParametersInfoA(SPI_GETFONTSMOOTHINGORIENTATION, 0, &orientation, 0)) return ExitNotFound;
    std::printf("smoothing %u\n", orientation);
    return ExitOk;
}

int RunPost(char** args, int)
{
    long long message = 0, wParam = 0, lParam = 0;
    // All three numbers are checked before the window is sought, so a malformed one gives the
    // usage code whether or not the window exists.
    if (ParseNumber(args[2], &message) != 0 || ParseNumber(args[3], &wParam) != 0 ||
        ParseNumber(args[4], &lParam) != 0) return ExitUsage;
    HWND window = FindTarget(args[0], args[1]);
    if (window == nullptr) return ExitNotFound;
    PrintHandle(window);
    // Success means the message reached the window's queue, not that it was processed. Only
    // messages whose parameters are plain values make sense here, as an address typed as a number
    // would be read in the other process.
    BOOL posted = PostMessageA(window, static_cast<UINT>(message), static_cast<WPARAM>(wParam),
                               static_cast<LPARAM>(lParam));
    return posted ? ExitOk : ExitNotFound;
}

INPUT MouseInput(DWORD flags, LONG x, LONG y)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = x;
    input.mi.dy = y;
    input.mi.dwFlags = flags;
    return input;
}

// Absolute mouse coordinates run from 0 to 65535 across the primary screen.
LONG NormalisedCoordinate(long long pixel, int screenSize)
{
    // Dividing by screenSize - 1 puts the last pixel exactly on 65535. On a screen 1024 pixels
    // wide, pixel 1023 gives 65535 and pixel 512 gives 32800, as MulDiv rounds to the nearest.
    // MulDiv also multiplies in 64 bits, and a size of 1 or less would make the divisor zero or
    // negative.
    return screenSize > 1 ? MulDiv(static_cast<int>(pixel), 65535, screenSize - 1) : 0;
}

// A move to the pixel X Y followed by the given button events, in one batch.
int SendMouseAt(char** args, const DWORD* buttonFlags, int buttonCount)
{
    long long x = 0, y = 0;
    if (ParseNumber(args[0], &x) != 0 || ParseNumber(args[1], &y) != 0) return ExitUsage;
    LONG dx = NormalisedCoordinate(x, GetSystemMetrics(SM_CXSCREEN));
    LONG dy = NormalisedCoordinate(y, GetSystemMetrics(SM_CYSCREEN));
    // The move goes first so that the pointer is in place when the button changes. One SendInput
    // call keeps other input from slipping in between.
    std::vector<INPUT> inputs{MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, dx, dy)};
    for (int i = 0; i < buttonCount; ++i) inputs.push_back(MouseInput(buttonFlags[i] | MOUSEEVENTF_ABSOLUTE, dx, dy));
    UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    std::printf("sent %u\n", sent);
    // SendInput returns how many events it inserted; fewer than given means that input was
    // blocked, and the command exits with 1.
    return sent == inputs.size() ? ExitOk : ExitNotFound;
}

int RunClick(char** args, int)
{
    const DWORD buttons[] = {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
    return SendMouseAt(args, buttons, 2);
}

// Leaves the button held when the probe exits, so that a drag can be spread over several runs; a
// later up command has to release it.
int RunDown(char** args, int)
{
    const DWORD buttons[] = {MOUSEEVENTF_LEFTDOWN};
    return SendMouseAt(args, buttons, 1);
}

int RunUp(char** args, int)
{
    const DWORD buttons[] = {MOUSEEVENTF_LEFTUP};
    return SendMouseAt(args, buttons, 1);
}

// One key event from "+VK" (press) or "-VK" (release).
int ParseKeyEvent(const char* text, ULONG_PTR extra, INPUT* input)
{
    long long virtualKey = 0;
    // The sign is tested first, so an empty text stops here and text + 1 is never read past its
    // end. "+0x41" presses key 65 and "-0x41" releases it; "+0" and "+256" are out of range.
    if ((text[0] != '+' && text[0] != '-') || ParseNumber(text + 1, &virtualKey) != 0 || virtualKey < 1 ||
        virtualKey > 255) return -1;
    *input = {};
    input->type = INPUT_KEYBOARD;
    input->ki.wVk = static_cast<WORD>(virtualKey);
    // Mode 0 turns the virtual key into its scan code, for programs that look at the scan code in
    // the key message.
    input->ki.wScan = static_cast<WORD>(MapVirtualKeyA(static_cast<UINT>(virtualKey), 0));
    input->ki.dwFlags = text[0] == '-' ? KEYEVENTF_KEYUP : 0;
    // The receiving program can read this value with GetMessageExtraInfo, which lets it tell these
    // keys from others.
    input->ki.dwExtraInfo = extra;
    return 0;
}

int RunKeys(char** args, int count)
{
    long long extra = 0;
    if (ParseNumber(args[0], &extra) != 0) return ExitUsage;
    // args[0] is the extra info, so the events are args[1] onwards. The command table demands at
    // least two arguments, which keeps the batch from being empty.
    std::vector<INPUT> inputs(count - 1);
    for (int i = 1; i < count; ++i) {
        // Every event is parsed before the batch is sent, so a malformed one in the middle sends
        // nothing and leaves no key held down.
        if (ParseKeyEvent(args[i], static_cast<ULONG_PTR>(extra), &inputs[i - 1]) != 0) return ExitUsage;
    }
    UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    std::printf("sent %u\n", sent);
    return sent == inputs.size() ? ExitOk : ExitNotFound;
}

// Characters typed as a touch keyboard types them (KEYEVENTF_UNICODE), also
// those that code page 932 or the X keyboard map has not; one batch, so that
// they arrive in order.
int RunChars(char** args, int count)
{
    std::vector<INPUT> inputs;
    for (int i = 0; i < count; ++i) {
        long long unit = 0;
        // Each argument is a single UTF-16 unit, so a character beyond 0xFFFF is given as its
        // surrogate pair: U+1F600 is 0xD83D 0xDE00. A malformed unit returns before anything is
        // sent.
        if (ParseNumber(args[i], &unit) != 0 || unit < 1 || unit > 0xFFFF) return ExitUsage;
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        // With KEYEVENTF_UNICODE the unit travels in the scan code field and the virtual key has
        // to stay 0, as the zeroed structure leaves it. Each unit takes two events, a press and a
        // release.
        input.ki.wScan = static_cast<WORD>(unit);
        input.ki.dwFlags = KEYEVENTF_UNICODE;
        inputs.push_back(input);
        input.ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    std::printf("sent %u\n", sent);
    return sent == inputs.size() ? ExitOk : ExitNotFound;
}

// GetWindowText does not ask a control of another process for its text.
void ControlText(HWND control, char* text, int size)
{
    std::vector<wchar_t> wide(static_cast<size_t>(size), L'\0');
    // The system copies WM_GETTEXT's buffer between processes, so a local one will do.
    // SendMessageW returns only when the control's thread has answered.
    SendMessageW(control, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(wide.data()));
    std::string cp932 = Cp932Text(wide.data());
    // One wide character may take two bytes in code page 932, so the converted text can be longer
    // than the buffer and is cut to size - 1 bytes. copy adds no terminator, hence the next line.
    size_t length = cp932.copy(text, static_cast<size_t>(size) - 1);
    text[length] = '\0';
}

int RunItem(char** args, int)
{
    long long id = 0;
    if (ParseNumber(args[2], &id) != 0) return ExitUsage;
    HWND dialog = FindTarget(args[0], args[1]);
    // GetDlgItem works for the direct children of any window, not just of dialogs.
    HWND item = dialog != nullptr ? GetDlgItem(dialog, static_cast<int>(id)) : nullptr;
    if (item == nullptr) return ExitNotFound;
    PrintHandle(item);
    char text[512] = {};
    GetClassNameA(item, text, sizeof text);
    PrintText("class", text);
    ControlText(item, text, sizeof text);
    PrintText("text", text);
    RECT rect = {};
    GetWindowRect(item, &rect);
    PrintRect("rect", rect);
    // For a check box or radio button this is 0 for clear, 1 for checked and 2 for the
    // undetermined third state.
    std::printf("checked %d\n", static_cast<int>(SendMessageA(item, BM_GETCHECK, 0, 0)));
    std::printf("enabled %d\n", IsWindowEnabled(item) ? 1 : 0);
    // Visible also requires every parent to be visible, so a control in a hidden window reads 0.
    // The enabled answer above looks at the control's own state only.
    std::printf("visible %d\n", IsWindowVisible(item) ? 1 : 0);
    return ExitOk;
}

// Handed to the enumeration callback through its LPARAM. It can live on RunCaption's stack because
// EnumChildWindows returns only after the last callback.
struct CaptionSearch {
    const char* Caption;
    HWND Dialog;
};

BOOL CALLBACK PrintCaptionedControl(HWND control, LPARAM searchAddress)
{
    const CaptionSearch* search = reinterpret_cast<const CaptionSearch*>(searchAddress);
    char text[512] = {};
    ControlText(control, text, sizeof text);
    // EnumChildWindows also visits children of children, so the parent test keeps only the
    // window's own controls. The whole text is compared as stored, mnemonic ampersand included:
    // "&Open" does not match "Open". Several matches each get a line.
    if (GetParent(control) == search->Dialog && std::strcmp(text, search->Caption) == 0)
        std::printf("id %d\n", GetDlgCtrlID(control));
    return TRUE;
}

// Controls by the caption a user reads, so that a control id swapped in a
// resource script shows.
int RunCaption(char** args, int)
{
    HWND dialog = FindTarget(args[0], args[1]);
    if (dialog == nullptr) return ExitNotFound;
    CaptionSearch search{args[2], dialog};
    EnumChildWindows(dialog, PrintCaptionedControl, reinterpret_cast<LPARAM>(&search));
    return ExitOk;
}

BOOL CALLBACK PrintControlPlace(HWND control, LPARAM dialog)
{
    RECT rect = {};
    GetWindowRect(control, &rect);
    // Drops nested windows that the enumeration also reaches, such as the edit inside a combo box,
    // and leaves the window's own controls.
    if (GetParent(control) == reinterpret_cast<HWND>(dialog)) {
        std::printf("control %d %ld %ld %ld %ld\n", GetDlgCtrlID(control), rect.left, rect.top, rect.right, rect.bottom);
    }
    return TRUE;
}

// Where each control is, in one answer: a layout is checked control by control.
int RunControls(char** args, int)
{
    HWND dialog = FindTarget(args[0], args[1]);
    if (dialog == nullptr) return ExitNotFound;
    EnumChildWindows(dialog, PrintControlPlace, reinterpret_cast<LPARAM>(dialog));
    return ExitOk;
}

// Shared by the two nested enumerations. Found first receives the matching control and is then
// replaced by the top-level window around it, while Whole keeps the control's text.
struct TextSearch {
    const char* Text;
    HWND Found;
    char Whole[2048];  // the matching control's text
};

// A message box's text may go on below the line a scenario looks for.
bool ShowsText(const char* text, const char* wanted)
{
    size_t length = std::strlen(wanted);
    // With "Save?" wanted, "Save?" and "Save?\nAll of it" match but "Save? Now" does not. A text
    // shorter than the wanted one already differs at its terminator, so text[length] is read only
    // when it lies inside the text.
    return std::strncmp(text, wanted, length) == 0 && (text[length] == '\0' || text[length] == '\n');
}

BOOL CALLBACK MatchChildText(HWND child, LPARAM search)
{
    TextSearch* wanted = reinterpret_cast<TextSearch*>(search);
    // Each control tried overwrites Whole. The enumeration stops at the first match, so what
    // remains there is the text of the match.
    ControlText(child, wanted->Whole, sizeof wanted->Whole);
    if (!ShowsText(wanted->Whole, wanted->Text)) return TRUE;
    wanted->Found = child;
    return FALSE;
}

BOOL CALLBACK MatchWindowText(HWND window, LPARAM search)
{
    TextSearch* wanted = reinterpret_cast<TextSearch*>(search);
    HWND before = wanted->Found;
    EnumChildWindows(window, MatchChildText, search);
    // A changed Found is the sign that the inner enumeration hit a control. Replacing it with the
    // top-level window and returning FALSE ends the outer enumeration at the first window that
    // matches.
    if (wanted->Found == before) return TRUE;
    wanted->Found = window;
    return FALSE;
}

int RunTextWindow(char** args, int)
{
    TextSearch search{args[0], nullptr, {}};
    EnumWindows(MatchWindowText, reinterpret_cast<LPARAM>(&search));
    if (search.Found == nullptr) return ExitNotFound;
    PrintHandle(search.Found);
    PrintNameAndTitle(search.Found);
    // A dialog's owner is the window it belongs to; 0 means that it has none.
    std::printf("owner 0x%08lx\n",
                static_cast<unsigned long>(reinterpret_cast<UINT_PTR>(GetWindow(search.Found, GW_OWNER))));
    PrintText("text", search.Whole);
    return ExitOk;
}

// Memory in the process that owns a window, for the control messages whose
// pointers the system does not carry from one process to another.
class RemoteBuffer {
public:
    RemoteBuffer(HWND window, size_t size) : Size(size)
    {
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        Process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
        // If the process cannot be opened, Address stays null. Usable reports either failure, and
        // callers ask it before they use At.
        if (Process != nullptr) Address = VirtualAllocEx(Process, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
    }
    ~RemoteBuffer()
    {
        // The memory is freed while the process handle is still open, since the call needs it.
        // MEM_RELEASE requires a size of 0 and gives back the whole allocation.
        if (Address != nullptr) VirtualFreeEx(Process, Address, 0, MEM_RELEASE);
        if (Process != nullptr) CloseHandle(Process);
    }
    // A copy would free the same memory and close the same handle a second time.
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;

    bool Usable() const { return Address != nullptr; }
    // The address is valid only in the other process: it may be put in a message or a structure,
    // but not dereferenced here.
    char* At(size_t offset) const { return static_cast<char*>(Address) + offset; }
    bool Write(size_t offset, const void* data, size_t size) const
    {
        // Keeps each transfer inside the allocation; one that would pass its end returns false and
        // copies nothing. Read does the same.
        return offset + size <= Size && WriteProcessMemory(Process, At(offset), data, size, nullptr);
    }
    bool Read(size_t offset, void* data, size_t size) const
    {
        return offset + size <= Size && ReadProcessMemory(Process, At(offset), data, size, nullptr);
    }

private:
    HANDLE Process = nullptr;
    void* Address = nullptr;
    size_t Size;
};

// Room for one text behind a structure in the remote buffer: 512 bytes, or 256 wide characters.
// RunCombo and PrintCommands use the same number as a count of wide characters for their local
// buffers.
constexpr size_t RemoteTextBytes = 512;

HWND FindItem(char** args)
{
    long long id = 0;
    if (ParseNumber(args[2], &id) != 0) return nullptr;
    HWND dialog = FindTarget(args[0], args[1]);
    return dialog != nullptr ? GetDlgItem(dialog, static_cast<int>(id)) : nullptr;
}

// One cell of a list view, through memory of the list's process.
void ListCellText(HWND list, const RemoteBuffer& remote, int row, int column, char* text)
{
    LVITEMW item = {};
    item.iSubItem = column;
    // pszText has to be an address in the list's process, since the list writes the text there
    // itself.
    item.pszText = reinterpret_cast<wchar_t*>(remote.At(sizeof item));
    item.cchTextMax = static_cast<int>(RemoteTextBytes / sizeof(wchar_t));
    text[0] = '\0';
    if (!remote.Write(0, &item, sizeof item)) return;
    SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(remote.At(0)));
    wchar_t wide[RemoteTextBytes / sizeof(wchar_t)] = {};
    remote.Read(sizeof item, wide, sizeof wide);
    // Ends the text even if the list filled the whole buffer.
    wide[RemoteTextBytes / sizeof(wchar_t) - 1] = L'\0';
    size_t length = Cp932Text(wide).copy(text, RemoteTextBytes - 1);
    text[length] = '\0';
}

RECT ListRowRect(HWND list, const RemoteBuffer& remote, int row)
{
    RECT rect = {};
    // LVM_GETITEMRECT takes the wanted part of the row in the left field and then overwrites the
    // structure with the rectangle, which is why it is written before the message and read back
    // after it.
    rect.left = LVIR_BOUNDS;
    if (remote.Write(0, &rect, sizeof rect) &&
        SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(remote.At(0)))) {
        remote.Read(0, &rect, sizeof rect);
    }
    // The list answers in its own client coordinates. A row scrolled out of view still has a
    // rectangle, which then lies outside the list's.
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

int ListColumnCount(HWND list)
{
    HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
    // A list without a header control still has one text for each row, so it counts as one column.
    return header != nullptr ? static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 1;
}

using ListReader = int (*)(HWND list, const RemoteBuffer& remote, int columns, int rows);

// A dialog's list view read with memory of the list's process.
int ReadList(char** args, ListReader read)
{
    HWND list = FindItem(args);
    if (list == nullptr) return ExitNotFound;
    RemoteBuffer remote(list, sizeof(LVITEMW) + RemoteTextBytes);
    if (!remote.Usable()) return ExitNotFound;
    return read(list, remote, ListColumnCount(list), static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)));
}

int PrintRows(HWND list, const RemoteBuffer& remote, int columns, int rows)
{
    std::printf("rows %d\n", rows);
    for (int row = 0; row < rows; ++row) {
        std::string texts;
        char text[RemoteTextBytes];
        for (int column = 0; column < columns; ++column) {
            ListCellText(list, remote, row, column, text);
            // Empty cells keep their separator, so three columns with an empty middle one read
            // "a||c" and positions still tell the columns apart.
            if (column > 0) texts += '|';
            texts += text;
        }
        // The mask limits the answer to the selected bit, so a row that merely has the focus does
        // not count as selected.
        bool selected = SendMessageA(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED) != 0;
        RECT rect = ListRowRect(list, remote, row);
        // The numbers go into the label because PrintText writes the label as it is and escapes
        // only the text after it.
        char label[96];
        std::snprintf(label, sizeof label, "row %d %d %ld %ld %ld %ld", row, selected ? 1 : 0, rect.left, rect.top,
                      rect.right, rect.bottom);
        PrintText(label, texts.c_str());
    }
    return ExitOk;
}

int RunRows(char** args, int) { return ReadList(args, PrintRows); }

// The width a text needs in the list, measured by the list itself.
int ListTextWidth(HWND list, const RemoteBuffer& remote, const char* text)
{
    // The terminator is sent along because the list reads up to it. The text lands at the start of
    // the remote buffer, over the structure left there, so the other helpers write their structure
    // anew at each call. -1 marks a failed write.
    if (!remote.Write(0, text, std::strlen(text) + 1)) return -1;
    return static_cast<int>(SendMessageA(list, LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(remote.At(0))));
}

void ListColumnTitle(HWND list, const RemoteBuffer& remote, int column, char* title)
{
    // Same arrangement as for a cell: structure first, title behind it. On failure the title stays
    // empty.
    LVCOLUMNA header = {};
    header.mask = LVCF_TEXT;
    header.pszText = remote.At(sizeof header);
    header.cchTextMax = static_cast<int>(RemoteTextBytes);
    title[0] = '\0';
    if (!remote.Write(0, &header, sizeof header) ||
        !SendMessageA(list, LVM_GETCOLUMNA, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(remote.At(0)))) {
        return;
    }
    remote.Read(sizeof header, title, RemoteTextBytes);
    title[RemoteTextBytes - 1] = '\0';
}

int PrintColumns(HWND list, const RemoteBuffer& remote, int columns, int rows)
{
    char text[RemoteTextBytes];
    for (int column = 0; column < columns; ++column) {
        std::printf("column %d %d\n", column, static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, column, 0)));
        ListColumnTitle(list, remote, column, text);
        std::printf("title %d %d\n", column, ListTextWidth(list, remote, text));
    }
    // Cells are read and measured one at a time: ListCellText copies the text out to the local
    // buffer before ListTextWidth reuses the remote one.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            ListCellText(list, remote, row, column, text);
            std::printf("cell %d %d %d\n", row, column, ListTextWidth(list, remote, text));
        }
    }
    return ExitOk;
}

int RunColumns(char** args, int) { return ReadList(args, PrintColumns); }

BOOL CALLBACK MatchDroppedList(HWND window, LPARAM found)
{
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    // The drop-down list is a top-level window of this class, and a closed combo box keeps its own
    // hidden, so visibility picks out the open one. FALSE ends the search there.
    if (std::strcmp(name, "ComboLBox") != 0 || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

HWND DroppedComboList()
{
    HWND found = nullptr;
    EnumWindows(MatchDroppedList, reinterpret_cast<LPARAM>(&found));
    return found;
}

// The system carries the combo box messages' texts and structures across
// processes itself (unlike the list view's).
int RunCombo(char** args, int argCount)
{
    HWND combo = FindItem(args);
    if (combo == nullptr) return ExitNotFound;
    int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
        wchar_t wide[RemoteTextBytes] = {};
        // The length leaves out the terminator, so 511 characters just fit in the 512 elements. A
        // longer entry is not fetched and prints as an empty text, which keeps the entries' count
        // and order.
        if (SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0) < static_cast<LRESULT>(RemoteTextBytes)) {
            SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(wide));
        }
        PrintText("entry", Cp932Text(wide).c_str());
    }
    std::printf("dropped %d\n", SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0) ? 1 : 0);
    // GetComboBoxInfo fails across processes under Wine; the dropped list is
    // the one visible list window of its kind.
    HWND list = DroppedComboList();
    // A closed combo box is a normal answer: the entries and "dropped 0" without a list line, and
    // exit code 0.
    if (list == nullptr) return ExitOk;
    long long topEntry = 0;
    if (argCount == 4 && ParseNumber(args[3], &topEntry) == 0) {
        // Scrolls before the rectangle and top index are read, so the answer describes the list
        // after the scroll. Near the end the list stops at its last full page: the reported top
        // index can be smaller than the entry asked for.
        SendMessageA(list, LB_SETTOPINDEX, static_cast<WPARAM>(topEntry), 0);
    }
    RECT rect = {};
    GetWindowRect(list, &rect);
    std::printf("list %ld %ld %ld %ld %ld %ld\n", rect.left, rect.top, rect.right, rect.bottom,
                static_cast<long>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0)),
                static_cast<long>(SendMessageA(list, LB_GETTOPINDEX, 0, 0)));
    return ExitOk;
}

// Walks the menu depth first in its own order. An item that opens a submenu is replaced by the
// submenu's commands, so its own title does not appear.
void PrintCommands(HMENU menu)
{
    int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        wchar_t text[RemoteTextBytes] = {};
        // Set up anew for each item, because GetMenuItemInfoW overwrites cch with the length of
        // the text it found.
        MENUITEMINFOW info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = RemoteTextBytes;
        if (!GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info)) continue;
        if (info.hSubMenu != nullptr) {
            PrintCommands(info.hSubMenu);
            continue;
        }
        char label[32];
        std::snprintf(label, sizeof label, "command %u", info.wID);
        PrintText(label, Cp932Text(text).c_str());
    }
}

// The name is either a string or a number in pointer form; it goes to LoadMenuW untouched, which
// takes both. TRUE after a failed load lets the remaining menus still be listed.
BOOL CALLBACK PrintMenuResource(HMODULE module, LPCWSTR, LPWSTR name, LONG_PTR)
{
    HMENU menu = LoadMenuW(module, name);
    if (menu == nullptr) return TRUE;
    PrintCommands(menu);
    // A menu not attached to a window has to be destroyed by its loader; its submenus go with it.
    DestroyMenu(menu);
    return TRUE;
}

// Under Wine another process's menu cannot be read, but a program's menus can
// be read from its file.
int RunMenuResource(char** args, int)
{
    // As a data file the program is only mapped: none of its code runs and its imports are not
    // loaded.
    HMODULE module = LoadLibraryExW(Wide(args[0]).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr) return ExitNotFound;
    // The cast is needed because the type of RT_MENU follows the UNICODE setting while this call
    // is always the wide one.
    EnumResourceNamesW(module, reinterpret_cast<LPCWSTR>(RT_MENU), PrintMenuResource, 0);
    FreeLibrary(module);
    return ExitOk;
}

// A string of a file's version resource, in its first language.
void PrintVersionString(const std::vector<char>& info, const char* label, const char* name)
{
    struct Translation {
        WORD Language;
        WORD CodePage;
    }* translation = nullptr;
    UINT size = 0;
    // The table lists language and code page pairs, and the result points at the first. It points
    // into info, so there is nothing to free, but info must outlive it.
    if (!VerQueryValueA(info.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &size) ||
        size < sizeof *translation) {
        return;
    }
    char path[96];
    // The strings' block is named by both numbers in four hex digits each, language first: 0x0411
    // with code page 932 gives "\StringFileInfo\041103a4\ProductName". If the string is absent,
    // its line is left out.
    std::snprintf(path, sizeof path, "\\StringFileInfo\\%04x%04x\\%s", translation->Language, translation->CodePage,
                  name);
    char* value = nullptr;
    if (VerQueryValueA(info.data(), path, reinterpret_cast<void**>(&value), &size)) PrintText(label, value);
}

int RunVersion(char** args, int)
{
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeA(args[0], &handle);
    std::vector<char> info(size);
    // A size of 0 means that the file is missing or has no version resource.
    if (size == 0 || !GetFileVersionInfoA(args[0], 0, size, info.data())) return ExitNotFound;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedSize = 0;
    if (VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &fixedSize) && fixedSize >= sizeof *fixed) {
        // Each half packs two numbers, high word first: 0x00010002 and 0x00030004 print as
        // 1.2.3.4.
        std::printf("fixed %u.%u.%u.%u\n", HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                    HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS));
    }
    PrintVersionString(info, "product", "ProductName");
    PrintVersionString(info, "version", "ProductVersion");
    PrintVersionString(info, "fileversion", "FileVersion");
    PrintVersionString(info, "description", "FileDescription");
    return ExitOk;
}

// The look of a rich edit control's selection, through memory of its process.
int RunFormat(char** args, int)
{
    HWND edit = FindEditOf(args);
    if (edit == nullptr) return ExitNotFound;
    // Both structures share one allocation, the paragraph format right behind the character
    // format.
    RemoteBuffer remote(edit, sizeof(CHARFORMAT2A) + sizeof(PARAFORMAT2));
    if (!remote.Usable()) return ExitNotFound;
    CHARFORMAT2A character = {};
    character.cbSize = sizeof character;
    PARAFORMAT2 paragraph = {};
    paragraph.cbSize = sizeof paragraph;
    // The structures must be in place before the messages, since the control reads cbSize to learn
    // which version of the structure it has to fill.
    if (!remote.Write(0, &character, sizeof character) || !remote.Write(sizeof character, &paragraph, sizeof paragraph)) {
        return ExitNotFound;
    }
    SendMessageA(edit, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(remote.At(0)));
    SendMessageA(edit, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(remote.At(sizeof character)));
    remote.Read(0, &character, sizeof character);
    remote.Read(sizeof character, &paragraph, sizeof paragraph);
    std::printf("bold %d\nitalic %d\nunderline %d\n", (character.dwEffects & CFE_BOLD) != 0,
                (character.dwEffects & CFE_ITALIC) != 0, (character.dwEffects & CFE_UNDERLINE) != 0);
    // Alignments other than centre and right, such as justified, are reported as left.
    const char* align = paragraph.wAlignment == PFA_CENTER ? "center" : paragraph.wAlignment == PFA_RIGHT ? "right" : "left";
    std::printf("align %s\n", align);
    return ExitOk;
}

int RunSelection(char** args, int)
{
    HWND edit = FindEditOf(args);
    if (edit == nullptr) return ExitNotFound;
    PrintSelection(edit);
    return ExitOk;
}

int RunModules(char** args, int)
{
    HWND window = FindTarget(args[0], args[1]);
    DWORD process = 0;
    if (window == nullptr || GetWindowThreadProcessId(window, &process) == 0) return ExitNotFound;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, process);
    // This call reports failure with INVALID_HANDLE_VALUE, not with null.
    if (snapshot == INVALID_HANDLE_VALUE) return ExitNotFound;
    MODULEENTRY32 module = {};
    // Module32First fails unless the size is set beforehand.
    module.dwSize = sizeof module;
    for (BOOL more = Module32First(snapshot, &module); more; more = Module32Next(snapshot, &module)) {
        std::printf("module %s\n", module.szModule);
    }
    CloseHandle(snapshot);
    return ExitOk;
}

int RunKeyState(char** args, int)
{
    long long key = 0;
    if (ParseNumber(args[0], &key) != 0 || key < 1 || key > 255) return ExitUsage;
    // The top bit says that the key is down now; the low bit, about earlier presses, is masked
    // off. GetAsyncKeyState is used because GetKeyState follows the messages a thread has read,
    // and the probe reads none.
    std::printf("down %d\n", (GetAsyncKeyState(static_cast<int>(key)) & 0x8000) != 0 ? 1 : 0);
    return ExitOk;
}

int RunLastInput(char**, int)
{
    LASTINPUTINFO info = {sizeof info, 0};
    if (!GetLastInputInfo(&info)) return ExitNotFound;
    // The same clock as GetTickCount, in milliseconds, so two runs can be compared to see whether
    // input arrived in between.
    std::printf("tick %lu\n", info.dwTime);
    return ExitOk;
}

// One row of the command table. The counts leave out the program and command names, and main
// checks them before calling Run, so a handler may read args up to MinArgs - 1 without a test of
// its own.
struct Command {
    const char* Name;
    int MinArgs;
    int MaxArgs;
    int (*Run)(char** args, int count);
};

// An upper limit that no call reaches: a Windows command line holds at most 32767 characters, far
// fewer than 1048576 arguments.
constexpr int AnyCount = 1 << 20;

// main runs the first row whose name and argument count both fit. A new command needs a row here
// and its lines in Usage.
const Command Commands[] = {
    {"find", 2, 2, RunFind},
    {"info", 2, 2, RunInfo},
    {"wait", 4, 4, RunWait},
    {"foreground", 0, 0, RunForeground},
    {"text", 2, 2, RunText},
    {"menus", 0, 0, RunMenus},
    {"untray", 3, 3, RunUntray},
    {"broadcast", 1, 1, RunBroadcast},
    {"workarea", 0, 0, RunWorkArea},
    {"smoothing", 0, 0, RunSmoothing},
    {"post", 5, 5, RunPost},
    {"click", 2, 2, RunClick},
    {"down", 2, 2, RunDown},
    {"up", 2, 2, RunUp},
    {"keys", 2, AnyCount, RunKeys},
    {"chars", 1, AnyCount, RunChars},
    {"item", 3, 3, RunItem},
    {"caption", 3, 3, RunCaption},
    {"controls", 2, 2, RunControls},
    {"textwindow", 1, 1, RunTextWindow},
    {"rows", 3, 3, RunRows},
    {"columns", 3, 3, RunColumns},
    {"combo", 3, 4, RunCombo},
    {"menuresource", 1, 1, RunMenuResource},
    {"selection", 2, 2, RunSelection},
    {"modules", 2, 2, RunModules},
    {"keystate", 1, 1, RunKeyState},
    {"lastinput", 0, 0, RunLastInput},
    {"format", 2, 2, RunFormat},
    {"version", 1, 1, RunVersion},
};

// The arguments in code page 932, from the wide command line: the ANSI one
// went through the system's code page.
std::vector<std::string> Arguments()
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(Cp932Text(wide[i]));
    // CommandLineToArgvW returns the pointers and strings in one block, so a single LocalFree
    // releases them all once the texts are copied.
    LocalFree(wide);
    return arguments;
}

} // namespace

int main()
{
    std::vector<std::string> arguments = Arguments();
    std::vector<char*> argv;
    // These pointers lead into the strings of arguments, which therefore must not be changed or
    // resized while a command runs.
    for (std::string& argument : arguments) argv.push_back(&argument[0]);
    int argc = static_cast<int>(argv.size());
    int count = argc - 2;
    for (const Command& command : Commands) {
        // argc is tested first because argv[1] does not exist when the probe is run without
        // arguments; count is then -1. A known command with a wrong number of arguments falls
        // through to the usage text like an unknown one.
        if (argc >= 2 && std::strcmp(argv[1], command.Name) == 0 && count >= command.MinArgs &&
            count <= command.MaxArgs) {
            return command.Run(argv.data() + 2, count);
        }
    }
    // Goes to standard error, so that a scenario reading standard output does not take it for an
    // answer.
    std::fputs(Usage, stderr);
    return ExitUsage;
}
