#include "app/entries/phonebook_entries.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "app/entries/entry_shortcut.h"
#include "app/remote_access_layer.h"
#include "forms/start_program.h"
#include "platform/network_connections.h"

namespace tarvolin::app {
namespace {

constexpr wchar_t kNoName[] = L"请输入宽带连接名称!";
constexpr wchar_t kExists[] = L"已经建立了当前宽带连接!";
constexpr wchar_t kCreateFailed[] = L"建立宽带连接失败!";
constexpr wchar_t kCreated[] = L"建立宽带连接完成!";
constexpr wchar_t kNoFolder[] = L"Error";
constexpr wchar_t kNotFound[] = L"错误,无法找到宽带连接程序,刚才建立或许没有成功...";
constexpr wchar_t kDeleted[] = L"当前选择连接已删除!  ";
constexpr wchar_t kAllDeleted[] = L"本机所有上网连接已删除!  ";
// Ours: a typed name that no entry can carry or that no entry has, a tool that does not start, a phone book
// that cannot be read (with no connections folder to read instead, for a creation).
constexpr wchar_t kBadName[] = L"宽带连接名称不能含有 \\ / : * ? \" < > | 等字符,未删除任何连接!";
constexpr wchar_t kNoSuchEntry[] = L"当前选择连接不存在,未删除任何连接!";
constexpr wchar_t kNoTool[] = L"无法启动电话簿程序 rasphone,连接未删除!";
constexpr wchar_t kNoToolForSome[] = L"无法启动电话簿程序 rasphone,有连接未删除!";
constexpr wchar_t kUnreadable[] = L"无法读取电话簿,未删除任何连接!";
constexpr wchar_t kNoNamesToCompare[] = L"无法读取电话簿,未建立宽带连接!";

bool Named(const std::optional<std::vector<std::wstring>>& names, const std::wstring& name) {
    return names && std::find(names->begin(), names->end(), name) != names->end(); // exact, case and all
}

// The service refuses these in an entry name, so a name with one can only be a typing slip or a path.
bool CanNameAnEntry(std::wstring_view name) {
    constexpr std::wstring_view refused = L"\\/:*?\"<>|";
    return std::none_of(name.begin(), name.end(),
                        [&](wchar_t c) { return c < 32 || refused.find(c) != std::wstring_view::npos; });
}

// Why a typed name is not removed, or null for an entry of the phone book: the box is editable, and only an
// entry's own name may start the tool and take a desktop shortcut with it.
const wchar_t* RefusalToRemove(ModConnect& connect, const std::wstring& name) {
    if (!CanNameAnEntry(name)) return kBadName;
    const auto names = connect.ReadPhonebookEntryNames();
    if (!names) return kUnreadable;
    return Named(names, name) ? nullptr : kNoSuchEntry;
}

} // namespace

PhonebookEntries::PhonebookEntries(EntryView& view, ModConnect& connect, AccountSaver saveAccount)
    : startProgram([](std::wstring_view line) { return forms::StartProgram(line, SW_SHOWNORMAL); }),
      desktopFolder([] { return ModConnect::GetSpecialFolder(0); }), view_(view), connect_(connect),
      saveAccount_(std::move(saveAccount)) {}

std::wstring PhonebookEntries::RemoveCommandLine(std::wstring_view entryName) {
    return L"rasphone -r " + forms::QuoteArgument(entryName);
}

void PhonebookEntries::ComCreat_Click() {
    if (view_.EntryNameText().empty()) {
        view_.ShowMessage(kNoName); // and on all the same, with the empty name
        if (!view_.Alive()) return;
    }
    const std::wstring name = view_.EntryNameText();
    const std::wstring userName = view_.UserNameText();
    const std::wstring password = view_.PasswordText();
    view_.SetConnectAccount(userName, password);
    saveAccount_(userName, password);

    platform::NetworkConnections& folder = platform::CurrentNetworkConnections();
    const bool folderOpen = folder.OpenFolder();
    // Storing the entry writes over one of that name, so a folder that cannot be read (never there under
    // Wine) leaves the test to the phone book's own names; with neither, nothing is stored.
    auto taken = folderOpen ? folder.ItemNames() : std::nullopt;
    if (!taken) taken = connect_.ReadPhonebookEntryNames();
    if (!taken || Named(taken, name)) {
        view_.ShowMessage(taken ? kExists : kNoNamesToCompare);
        return;
    }
    bool created = false;
    try {
        created = connect_.CreatePppoeEntry(L"PPPOE", name, userName, password);
    } catch (...) {
        created = false; // a creation that broke off stored nothing we could rely on
    }
    if (!created) {
        view_.ShowMessage(kCreateFailed);
        return;
    }
    view_.ShowMessage(kCreated);
    if (!view_.Alive()) return;
    view_.DoEvents();
    if (!view_.Alive()) return;
    if (!folderOpen) {
        view_.ShowMessage(kNoFolder);
        return;
    }
    if (!Named(folder.ItemNames(), name)) {
        view_.ShowMessage(kNotFound);
        return;
    }
    view_.RefillEntryLists();
    view_.SetEntryNameTexts(name);
    view_.DoEvents();
}

bool PhonebookEntries::Remove(const std::wstring& entryName) {
    // the shortcut goes only with an entry that the tool was started for
    if (startProgram(RemoveCommandLine(entryName)) == 0) return false;
    DeleteEntryShortcut(desktopFolder(), entryName);
    return true;
}

void PhonebookEntries::ComDelete_Click() {
    const std::wstring name = view_.EntryNameText();
    if (const wchar_t* refusal = RefusalToRemove(connect_, name)) {
        view_.ShowMessage(refusal); // the lists and the typed name stay as they were
        return;
    }
    const bool started = Remove(name);
    view_.RefillEntryLists();
    view_.ShowMessage(started ? kDeleted : kNoTool);
    if (!view_.Alive()) return;
    view_.DoEvents();
}

void PhonebookEntries::ComDelAll_Click() {
    const auto names = connect_.ReadPhonebookEntryNames();
    bool allStarted = true;
    if (names)
        for (const std::wstring& name : *names)
            allStarted = Remove(name) && allStarted;
    view_.RefillEntryLists();
    view_.ShowMessage(!names ? kUnreadable : allStarted ? kAllDeleted : kNoToolForSome);
    if (!view_.Alive()) return;
    view_.DoEvents();
}

} // namespace tarvolin::app
