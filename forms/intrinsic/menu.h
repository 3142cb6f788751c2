#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/event.h"

namespace tarvolin::forms {

class Menu;

// One item of a popup menu. A caption of "-" makes it a separator; "&" marks the access key.
class MenuItem {
public:
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const std::wstring& Name() const { return name_; }
    int Index() const { return index_; } // place in an item array, -1 when not in one
    const std::wstring& Caption() const { return caption_; }
    void SetCaption(std::wstring caption);
    bool IsSeparator() const { return caption_ == L"-"; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    // Raised after the menu has closed on this item.
    Event<> Click;

private:
    friend class Menu;
    MenuItem(Menu& menu, std::wstring name, int index, std::wstring caption)
        : menu_(menu), name_(std::move(name)), index_(index), caption_(std::move(caption)) {}

    Menu& menu_;
    std::wstring name_;
    int index_;
    std::wstring caption_;
    bool enabled_ = true;
    bool checked_ = false;
    bool visible_ = true;
};

// A menu that is only ever popped up (a form's menu never shown as a bar). Items are built into a
// system menu at each popup; while it is open, Enabled, Checked and Caption changes reach it at once.
class Menu {
public:
    explicit Menu(std::wstring name) : name_(std::move(name)) {}
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    const std::wstring& Name() const { return name_; }

    MenuItem& Add(std::wstring name, std::wstring caption, int index = -1);
    void Remove(const MenuItem& item);
    int Count() const { return static_cast<int>(items_.size()); }
    MenuItem& Item(int position) const;
    // Names match without regard to case; nullptr when there is no such item.
    MenuItem* Find(const std::wstring& name, int index = -1) const;

    // Shows the menu at a screen point (the cursor's when none is given) for the owner window and
    // waits until it closes; the chosen item's Click runs before Popup returns. The menu or its
    // owner may be gone by then.
    void Popup(HWND owner, std::optional<POINT> at = {}, const MenuItem* defaultItem = nullptr);

private:
    friend class MenuItem;
    void UpdateOpen(const MenuItem& item);
    UINT CommandOf(const MenuItem& item) const;

    std::wstring name_;
    std::vector<std::unique_ptr<MenuItem>> items_;
    HMENU open_ = nullptr;                   // the system menu while it is shown
    std::vector<const MenuItem*> openItems_; // command id - 1 -> item, for the open menu
};

} // namespace tarvolin::forms
