// BenchDriver: works the running dialer as a user would, through its own windows and controls, and
// measures it beside a floor program started from here, one after the other in the same run.
//   BenchDriver log <BenchLogFloor.exe> <NetLogs.dll> <runs> <pattern year>
//     "上网时间..." until the log window shows its grid, count and total; a search by the year; a delete;
//     the process's memory before the click, with the window open, and after it closed.
//   BenchDriver window
//     the same window on a log of no records, opened and closed twice: what the window itself adds to
//     the process, which the records' floor is measured on top of.
//   BenchDriver connect
//     an account typed in and "连接", until the status bar says the line is up (scripts/bench then
//     reads the processor time of the idle dialer and of the floor from the system).
// Prints one "name value" line per measurement.
#include <windows.h>
#include <commctrl.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr wchar_t kMainTitle[] = L"Tarvolin v3.0.0906";
constexpr wchar_t kLogTitle[] = L"宽带使用时间";
constexpr DWORD kPatience = 60000;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "BenchDriver: %s\n", what);
    std::fflush(stderr);
    ExitProcess(1);
}

double Now() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return 1000.0 * now.QuadPart / frequency.QuadPart;
}

template <class Condition> void WaitFor(Condition condition, const char* what) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > kPatience) Fail(what);
        Sleep(2);
    }
}

std::wstring ClassOf(HWND hwnd) {
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return name;
}

std::wstring TextOf(HWND hwnd) {
    wchar_t text[256] = {};
    DWORD_PTR ignored;
    SendMessageTimeoutW(hwnd, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text), SMTO_BLOCK, 5000, &ignored);
    return text;
}

bool Begins(std::wstring_view text, std::wstring_view start) {
    return text.substr(0, start.size()) == start;
}

RECT ScreenRect(HWND hwnd) {
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    return rect;
}

struct ChildSearch {
    HWND window;
    const wchar_t* className;
    int width, height;
    std::vector<HWND> found;
};

BOOL CALLBACK TakeChild(HWND child, LPARAM param) {
    auto& s = *reinterpret_cast<ChildSearch*>(param);
    const RECT rect = ScreenRect(child), outer = ScreenRect(s.window);
    RECT overlap;
    if (ClassOf(child) == s.className && IsWindowVisible(child) && IntersectRect(&overlap, &rect, &outer) &&
        (!s.width || (rect.right - rect.left == s.width && rect.bottom - rect.top == s.height)))
        s.found.push_back(child);
    return TRUE;
}

// The window's descendants of a class that lie on screen inside it (the tab strip keeps the other
// pages' controls far outside), top to bottom, then left to right; a size of 0 takes any.
std::vector<HWND> Shown(HWND window, const wchar_t* className, int width = 0, int height = 0) {
    ChildSearch search{window, className, width, height, {}};
    EnumChildWindows(window, TakeChild, reinterpret_cast<LPARAM>(&search));
    std::sort(search.found.begin(), search.found.end(), [](HWND a, HWND b) {
        const RECT ra = ScreenRect(a), rb = ScreenRect(b);
        return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
    });
    return search.found;
}

HWND One(const std::vector<HWND>& windows, std::size_t index, const char* what) {
    if (windows.size() <= index) Fail(what);
    return windows[index];
}

void Click(HWND control) {
    RECT rect;
    GetClientRect(control, &rect);
    const LPARAM at = MAKELPARAM(rect.right / 2, rect.bottom / 2);
    PostMessageW(control, WM_MOUSEMOVE, 0, at);
    PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(control, WM_LBUTTONUP, 0, at);
}

// Waits until the window's thread has run everything sent to it, its paints included.
void Settle(HWND window) {
    DWORD_PTR ignored;
    SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_BLOCK, kPatience, &ignored);
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

HWND MainWindow() {
    HWND main = nullptr;
    WaitFor([&] { return (main = FindWindowW(nullptr, kMainTitle)) && IsWindowVisible(main); }, "no main window");
    return main;
}

HANDLE DialerProcess(HWND main) {
    DWORD pid = 0;
    GetWindowThreadProcessId(main, &pid);
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
    if (!process) Fail("the dialer's process cannot be opened");
    return process;
}

double MegabytesOf(HANDLE process) {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(process, &counters, sizeof counters)) Fail("no memory counters");
    return counters.WorkingSetSize / (1024.0 * 1024.0);
}

// Runs a program to its end, its standard output read into `output`.
void Run(const std::wstring& commandLine, std::string& output) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) Fail("no pipe");
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    std::wstring line = commandLine;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started))
        Fail("the floor program does not start");
    CloseHandle(writeEnd);
    char buffer[512];
    DWORD read = 0;
    while (ReadFile(readEnd, buffer, sizeof buffer, &read, nullptr) && read)
        output.append(buffer, read);
    CloseHandle(readEnd);
    WaitForSingleObject(started.hProcess, INFINITE);
    CloseHandle(started.hProcess);
    CloseHandle(started.hThread);
}

double ValueAfter(const std::string& output, const char* name) {
    const std::size_t at = output.find(std::string(name) + " ");
    if (at == std::string::npos) Fail("a floor program gave no result");
    return std::atof(output.c_str() + at + std::strlen(name) + 1);
}

std::wstring Quoted(const wchar_t* text) {
    return L"\"" + std::wstring(text) + L"\"";
}

long CountShown(HWND statusBar) {
    const std::wstring text = TextOf(statusBar);  // panel 1: "次数:  <n> 次"
    if (!Begins(text, L"次数:")) return -1;
    return std::wcstol(text.c_str() + 3, nullptr, 10);
}

void Print(const char* name, double value) {
    std::printf("%s %.2f\n", name, value);
    std::fflush(stdout);
}

struct ShownLog {
    HWND window = nullptr, grid = nullptr, statusBar = nullptr;
    long count = -1;
};

// "上网时间..." until the log window shows its grid, count and total.
ShownLog OpenLogWindow(HWND opener) {
    Click(opener);
    ShownLog shown;
    WaitFor(
        [&] {
            // cheap questions first: the dialer's own calls go through the same Wine server
            if (!shown.window) shown.window = FindWindowW(nullptr, kLogTitle);
            if (!shown.window || !IsWindowVisible(shown.window)) return false;
            if (!shown.grid) {
                const auto grids = Shown(shown.window, L"SysListView32"),
                           bars = Shown(shown.window, L"msctls_statusbar32");
                if (grids.empty() || bars.empty()) return false;
                shown.grid = grids[0];
                shown.statusBar = bars[0];
            }
            shown.count = CountShown(shown.statusBar);
            return shown.count >= 0 && SendMessageW(shown.grid, LVM_GETITEMCOUNT, 0, 0) == shown.count;
        },
        "the log window does not show its records");
    Settle(shown.window);
    return shown;
}

std::vector<HWND> LogButtons(HWND window) {
    return Shown(window, L"TarvolinUserControl", 97, 25); // 查询, 添加, 删除, 退出
}

// "退 出", until the window is gone and the main window has run what that sent it.
void CloseLogWindow(HWND window, HWND main) {
    Click(One(LogButtons(window), 3, "no \"退 出\" button"));
    WaitFor([&] { return !IsWindow(window) || !IsWindowVisible(window); }, "the log window does not close");
    Settle(main);
    Sleep(500);
}

HWND LogOpener(HWND main) {
    return One(Shown(main, L"TarvolinUserControl", 73, 22), 0, "no \"上网时间...\" button");
}

int EmptyWindow() {
    HWND main = MainWindow();
    HANDLE process = DialerProcess(main);
    HWND opener = LogOpener(main);
    for (int run = 0; run <= 1; ++run) { // run 0 warms up, as below
        const double before = MegabytesOf(process);
        const ShownLog shown = OpenLogWindow(opener);
        const double open = MegabytesOf(process);
        CloseLogWindow(shown.window, main);
        if (run == 1) Print("memory-window", open - before);
    }
    CloseHandle(process);
    return 0;
}

int LogWindow(const wchar_t* floor, const wchar_t* log, int runs, const wchar_t* year) {
    HWND main = MainWindow();
    HANDLE process = DialerProcess(main);
    HWND opener = LogOpener(main);
    for (int run = 0; run <= runs; ++run) {  // run 0 warms up: the first window of a process costs more
        std::string floorOutput;
        Run(Quoted(floor) + L" " + Quoted(log), floorOutput);
        const double before = MegabytesOf(process);

        const double clicked = Now();
        const ShownLog shown = OpenLogWindow(opener);
        const double opened = Now() - clicked;
        const double open = MegabytesOf(process);
        const HWND window = shown.window, grid = shown.grid, statusBar = shown.statusBar;
        const long count = shown.count;

        std::string searchFloor;
        Run(Quoted(floor) + L" " + Quoted(log) + L" " + year + L"-", searchFloor);
        const auto buttons = LogButtons(window);
        HWND yearBox = One(Shown(window, L"ComboBox"), 0, "no year box");
        SendMessageW(FindWindowExW(yearBox, nullptr, L"Edit", nullptr), WM_SETTEXT, 0,
                     reinterpret_cast<LPARAM>(year));
        const double searchClicked = Now();
        Click(One(buttons, 0, "no \"查 询\" button"));
        long found = -1;
        WaitFor(
            [&] {
                found = CountShown(statusBar);
                return found >= 0 && found != count && SendMessageW(grid, LVM_GETITEMCOUNT, 0, 0) == found;
            },
            "the search shows nothing");
        Settle(window);
        const double searched = Now() - searchClicked;

        const double deleteClicked = Now();
        Click(One(buttons, 2, "no \"删 除\" button"));
        WaitFor(
            [&] {
                return CountShown(statusBar) == count - 1 && SendMessageW(grid, LVM_GETITEMCOUNT, 0, 0) == count - 1;
            },
            "the delete does not list the table again");
        Settle(window);
        const double deleted = Now() - deleteClicked;

        CloseLogWindow(window, main);
        const double after = MegabytesOf(process);
        if (run == 0) continue;
        Print("open", opened);
        Print("open-floor", ValueAfter(floorOutput, "floor"));
        Print("search", searched);
        Print("search-floor", ValueAfter(searchFloor, "floor"));
        Print("delete", deleted);
        Print("memory-open", open - before);
        Print("memory-closed", after - before);
        Print("text", ValueAfter(floorOutput, "text"));
        std::printf("records %ld\nfound %ld\n", count, found);
    }
    CloseHandle(process);
    return 0;
}

int Connect() {
    HWND main = MainWindow();
    std::vector<HWND> boxes;
    for (HWND edit : Shown(main, L"Edit"))
        if (ClassOf(GetParent(edit)) != L"ComboBox") boxes.push_back(edit);  // the account, then the password
    SendMessageW(One(boxes, 0, "no account box"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"bench"));
    SendMessageW(One(boxes, 1, "no password box"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"bench"));
    Click(One(Shown(main, L"TarvolinUserControl", 65, 25), 0, "no \"连接\" button"));
    HWND statusBar = One(Shown(main, L"msctls_statusbar32"), 0, "no status bar");
    WaitFor(
        [&] {
            const std::wstring text = TextOf(statusBar);
            return Begins(text, L"宽带┊已连接");
        },
        "the dialer does not connect");
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 6 && std::wcscmp(argv[1], L"log") == 0)
        return LogWindow(argv[2], argv[3], std::max(1, _wtoi(argv[4])), argv[5]);
    if (argc == 2 && std::wcscmp(argv[1], L"window") == 0) return EmptyWindow();
    if (argc == 2 && std::wcscmp(argv[1], L"connect") == 0) return Connect();
    std::fputs("usage: BenchDriver log <BenchLogFloor.exe> <NetLogs.dll> <runs> <year>\n"
               "       BenchDriver window\n"
               "       BenchDriver connect\n",
               stderr);
    return 2;
}
