/*
 * Carries the calls of PhonebookEntries to named controls of the main window. Each call looks its
 * control up afresh, so a read gives the text as it stands at that moment and nothing is cached.
 */
#include "app/entries/main_entry_view.h"

#include <utility>

#include "app/windows/main_window.h"
#include "app/message_boxes.h"
#include "forms/do_events.h"
#include "forms/intrinsic/combo_box.h"
#include "forms/intrinsic/text_box.h"

namespace tarvolin::app {

std::wstring MainEntryView::EntryNameText() {
    return main_.Get<forms::ComboBox>(L"ComName2").Text();
}
std::wstring MainEntryView::UserNameText() {
    return main_.Get<forms::TextBox>(L"TextUserName2").Text();
}
std::wstring MainEntryView::PasswordText() {
    return main_.Get<forms::TextBox>(L"TextPassWord2").Text();
}

// ComCreat_Click calls this before it tries the creation, so the connect tab keeps the new account
// even when no entry is made.
void MainEntryView::SetConnectAccount(const std::wstring& userName, const std::wstring& password) {
    main_.Get<forms::TextBox>(L"TextUserName1").SetText(userName);
    main_.Get<forms::TextBox>(L"TextPassWord1").SetText(password);
}

void MainEntryView::RefillEntryLists() {
    main_.ListPhonebookEntries(main_.Get<forms::ComboBox>(L"ComName1"));
    main_.ListPhonebookEntries(main_.Get<forms::ComboBox>(L"ComName2"));
}

// A creation calls this after RefillEntryLists, so the new name is set on lists already read
// again.
void MainEntryView::SetEntryNameTexts(const std::wstring& name) {
    main_.Get<forms::ComboBox>(L"ComName1").SetText(name);
    main_.Get<forms::ComboBox>(L"ComName2").SetText(name);
}

void MainEntryView::ShowMessage(std::wstring_view text) {
    ModMain::ShowMsgBox(text, 0, L"提示", &main_);
}

void MainEntryView::DoEvents() {
    forms::DoEvents();
}

// PhonebookEntries asks this after a box or a pump, before it uses the view again.
bool MainEntryView::Alive() {
    return main_.Loaded(); // the exit may have unloaded it while a box or pending messages ran
}

} // namespace tarvolin::app
