#include "forms/app.h"

#include <vector>

#include "forms/form.h"

namespace tarvolin::forms {

namespace {

std::wstring ModulePath() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return {};
        if (length < buffer.size()) return std::wstring(buffer.data(), length);
        buffer.resize(buffer.size() * 2); // cut short: a long path
    }
}

std::wstring& TitleStore() {
    static std::wstring title = App::ExeName();
    return title;
}

// GetWindowTextW reads another process's title without sending it a message, so a hung window
// cannot stall the search; titles longer than the buffer compare by their first 511 characters.
std::wstring WindowTitle(HWND hwnd) {
    wchar_t text[512];
    return std::wstring(text, static_cast<std::size_t>(GetWindowTextW(hwnd, text, 512)));
}

struct TitleSearch {
    std::wstring_view title;
    DWORD otherThanProcess;
    HWND exact = nullptr;
    HWND prefix = nullptr;
};

bool IsForm(HWND hwnd) {
    wchar_t name[64];
    const int length = GetClassNameW(hwnd, name, 64);
    return length > 0 && std::wstring_view(name, static_cast<std::size_t>(length)) == kFormWindowClass;
}

BOOL CALLBACK CompareTitle(HWND hwnd, LPARAM param) {
    auto& search = *reinterpret_cast<TitleSearch*>(param);
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    // another program's window of a like title is none of ours
    if (process == search.otherThanProcess || !IsForm(hwnd)) return TRUE;
    const std::wstring text = WindowTitle(hwnd);
    if (text == search.title) {
        search.exact = hwnd;
        return FALSE;
    }
    if (!search.prefix && text.starts_with(search.title)) search.prefix = hwnd;
    return TRUE;
}

// Long enough for a loaded machine; a copy held up longer (a dial that holds its loop) comes forward when it is
// done, after this copy has ended.
constexpr UINT kComeForwardWait = 5000; // ms

} // namespace

std::wstring FolderOf(std::wstring_view path) {
    const auto slash = path.find_last_of(L"\\/");
    if (slash == std::wstring_view::npos) return {};
    return std::wstring(path.substr(0, slash));
}

std::wstring App::Path() {
    return FolderOf(ModulePath());
}

std::wstring App::ExeName() {
    const std::wstring path = ModulePath();
    std::wstring name = path.substr(path.find_last_of(L"\\/") + 1);
    const auto dot = name.find_last_of(L'.');
    if (dot != std::wstring::npos) name.erase(dot);
    return name;
}

std::wstring App::Title() {
    return TitleStore();
}
void App::SetTitle(std::wstring title) {
    TitleStore() = std::move(title);
}

InstanceLock::InstanceLock(std::wstring_view name) {
    const std::wstring fullName = L"Local\\" + std::wstring(name); // one copy per logged-on session
    HANDLE mutex = CreateMutexW(nullptr, FALSE, fullName.c_str());
    const DWORD error = GetLastError();
    mutex_.reset(mutex);
    // access denied: the mutex exists, made by a copy running with other rights
    anotherCopyRuns_ = mutex_ ? error == ERROR_ALREADY_EXISTS : error == ERROR_ACCESS_DENIED;
}

HWND FindFormTitled(std::wstring_view title, DWORD otherThanProcess) {
    if (title.empty()) return nullptr;
    TitleSearch search{title, otherThanProcess};
    EnumWindows(CompareTitle, reinterpret_cast<LPARAM>(&search));
    return search.exact ? search.exact : search.prefix;
}

UINT ComeForwardMessage() {
    static const UINT message = RegisterWindowMessageW(L"TarvolinForm.ComeForward");
    return message;
}

bool AskToComeForward(HWND form) {
    DWORD process = 0;
    if (!form || !ComeForwardMessage() || !GetWindowThreadProcessId(form, &process)) return false;
    // only the foreground process, or the one that took the last input, may pass the right on: this copy,
    // whose box the user has just closed
    AllowSetForegroundWindow(process);
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(form, ComeForwardMessage(), 0, 0, SMTO_ABORTIFHUNG, kComeForwardWait, &answer) != 0;
}

} // namespace tarvolin::forms
