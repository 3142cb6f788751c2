/*
 * Lets PhonebookEntries work on the main window through EntryView alone. The view keeps no state
 * but a reference, so the ForMain object must outlive it; Alive tells only whether that window is
 * still loaded.
 */
#pragma once

#include <string>
#include <string_view>

#include "app/entries/phonebook_entries.h"

namespace tarvolin::app {

class ForMain;

// The main window's controls behind the entry management.
class MainEntryView final : public EntryView {
public:
    explicit MainEntryView(ForMain& main) : main_(main) {}

    std::wstring EntryNameText() override;
    std::wstring UserNameText() override;
    std::wstring PasswordText() override;
    void SetConnectAccount(const std::wstring& userName, const std::wstring& password) override;
    void RefillEntryLists() override;
    void SetEntryNameTexts(const std::wstring& name) override;
    void ShowMessage(std::wstring_view text) override;
    void DoEvents() override;
    bool Alive() override;

private:
    ForMain& main_;
};

} // namespace tarvolin::app
