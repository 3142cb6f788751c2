#include "forms/intrinsic/menu.h"

#include <algorithm>
#include <utility>

#include "forms/error.h"
#include "platform/front_window.h"
#include "platform/handles.h"
#include "platform/keyboard_stand_in.h"
#include "platform/open_when_clear.h"
#include "platform/shown_window.h"

namespace tarvolin::forms {

namespace {

// Whether the owner was told to cancel its modes while its menu was up, which closes the menu. Under Wine the
// display's news that the keyboard left the owner (a click on the tray icon gives it to the tray) may reach the
// program only after the owner took the foreground back for the menu; the system then tells the owner so, and
// the menu closes as it opens, the foreground handed to the desktop when the display still keeps its keyboard
// from the owner.
class CancelWatch {
public:
    explicit CancelWatch(HWND owner)
        : owner_(GetAncestor(owner, GA_ROOT)), before_(std::exchange(Current(), this)),
          hook_(SetWindowsHookExW(WH_CALLWNDPROC, &CancelWatch::Sent, nullptr, GetCurrentThreadId())) {}
    ~CancelWatch() {
        if (hook_) UnhookWindowsHookEx(hook_);
        Current() = before_;
    }
    CancelWatch(const CancelWatch&) = delete;
    CancelWatch& operator=(const CancelWatch&) = delete;

    // Told, while the owner takes input and kept the foreground or lost it to the desktop alone: no other window
    // took the menu's place.
    bool CancelledByLateNews() const {
        HWND foreground = GetForegroundWindow();
        return cancelled_ && (foreground == owner_ || !foreground || foreground == GetDesktopWindow()) &&
               IsWindowVisible(owner_) && IsWindowEnabled(owner_);
    }

private:
    static CancelWatch*& Current() {
        static CancelWatch* current = nullptr;
        return current;
    }
    static LRESULT CALLBACK Sent(int code, WPARAM wParam, LPARAM lParam) {
        CancelWatch* watch = Current();
        const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && watch && message->message == WM_CANCELMODE && message->hwnd == watch->owner_)
            watch->cancelled_ = true;
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    HWND owner_;
    CancelWatch* before_;
    HHOOK hook_;
    bool cancelled_ = false;
};

} // namespace

void MenuItem::SetCaption(std::wstring caption) {
    caption_ = std::move(caption);
    menu_.UpdateOpen(*this);
}

void MenuItem::SetEnabled(bool enabled) {
    enabled_ = enabled;
    menu_.UpdateOpen(*this);
}

void MenuItem::SetChecked(bool checked) {
    checked_ = checked;
    menu_.UpdateOpen(*this);
}

Menu::~Menu() = default;

MenuItem& Menu::Add(std::wstring name, std::wstring caption, int index) {
    items_.push_back(std::unique_ptr<MenuItem>(new MenuItem(*this, std::move(name), index, std::move(caption))));
    return *items_.back();
}

void Menu::Remove(const MenuItem& item) {
    auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& p) { return p.get() == &item; });
    if (it == items_.end()) return;
    std::replace(openItems_.begin(), openItems_.end(), &item, static_cast<const MenuItem*>(nullptr));
    items_.erase(it);
}

MenuItem& Menu::Item(int position) const {
    if (position < 0 || position >= Count())
        throw RuntimeError(kSubscriptOutOfRange, RuntimeError::StandardDescription(kSubscriptOutOfRange));
    return *items_[position];
}

MenuItem* Menu::Find(const std::wstring& name, int index) const {
    for (const auto& item : items_)
        if (item->index_ == index &&
            CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, item->name_.c_str(), -1, name.c_str(), -1) == CSTR_EQUAL)
            return item.get();
    return nullptr;
}

UINT Menu::CommandOf(const MenuItem& item) const {
    auto it = std::find(openItems_.begin(), openItems_.end(), &item);
    return it == openItems_.end() ? 0 : static_cast<UINT>(it - openItems_.begin() + 1);
}

void Menu::UpdateOpen(const MenuItem& item) {
    UINT command = open_ ? CommandOf(item) : 0;
    if (!command || item.IsSeparator()) return;
    ModifyMenuW(open_, command,
                MF_BYCOMMAND | MF_STRING | (item.enabled_ ? MF_ENABLED : MF_GRAYED) |
                    (item.checked_ ? MF_CHECKED : MF_UNCHECKED),
                command, item.caption_.c_str());
}

void Menu::Popup(HWND owner, std::optional<POINT> at, const MenuItem* defaultItem) {
    if (open_) return; // a menu is modal: one popup at a time
    platform::unique_hmenu menu(CreatePopupMenu());
    openItems_.clear();
    for (const auto& item : items_) {
        if (!item->visible_) continue;
        openItems_.push_back(item.get());
        UINT command = static_cast<UINT>(openItems_.size());
        if (item->IsSeparator()) {
            AppendMenuW(menu.get(), MF_SEPARATOR, command, nullptr);
            continue;
        }
        UINT flags = MF_STRING | (item->enabled_ ? MF_ENABLED : MF_GRAYED) | (item->checked_ ? MF_CHECKED : 0);
        AppendMenuW(menu.get(), flags, command, item->caption_.c_str());
        if (item.get() == defaultItem) SetMenuDefaultItem(menu.get(), command, FALSE);
    }
    POINT point{};
    if (at)
        point = *at;
    else
        GetCursorPos(&point);

    // the menu takes the keys and closes at a click elsewhere only while its owner holds the foreground and the
    // display's keyboard, which the display gives only to a window it shows: a menu of a window out of sight (the
    // main window in the tray) is held by the keyboard's stand-in at its point
    HWND holder = owner;
    if (!platform::IsShown(GetAncestor(owner, GA_ROOT)))
        if (HWND standIn = platform::ShowKeyboardStandIn(point)) holder = standIn;
    platform::TakeForeground(GetAncestor(holder, GA_ROOT));

    open_ = menu.get();
    UINT command = 0;
    // a menu closed by the late news opens again, as the user asked for it; twice at most
    for (int opening = 0; opening < 3; ++opening) {
        if (opening) platform::TakeForeground(GetAncestor(holder, GA_ROOT)); // back from the desktop
        CancelWatch watch(holder);
        command = static_cast<UINT>(TrackPopupMenuEx(menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN,
                                                     point.x, point.y, holder, nullptr));
        // a menu closed for a box that waits to open stays closed
        if (command || !watch.CancelledByLateNews() || platform::BoxesWaiting()) break;
    }
    open_ = nullptr;
    // a menu shown for a tray icon closes properly only when its owner gets a message after it
    PostMessageW(holder, WM_NULL, 0, 0);

    const MenuItem* chosen = command && command <= openItems_.size() ? openItems_[command - 1] : nullptr;
    openItems_.clear();
    // the handler may remove the item or destroy the menu: nothing of either is touched after it
    if (chosen) chosen->Click.Raise();
    // its holder took the foreground for it: a box up takes it back, and a holder out of sight, disabled or the
    // stand-in hands it on, once the item has run: the foreground handed to another program before an item brings
    // a window forward would reach that program after the window took it, and keep the display's keyboard there
    platform::HandOnForeground(holder);
}

} // namespace tarvolin::forms
