#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

namespace tarvolin::app {

class ModConnect;

// The new-connection tab as the entry management sees it, with the connect tab's account boxes.
class EntryView {
public:
    virtual ~EntryView() = default;
    virtual std::wstring EntryNameText() = 0; // ComName2
    virtual std::wstring UserNameText() = 0;  // TextUserName2
    virtual std::wstring PasswordText() = 0;  // TextPassWord2
    // TextUserName1 and TextPassWord1.
    virtual void SetConnectAccount(const std::wstring& userName, const std::wstring& password) = 0;
    // ListPhonebookEntries for ComName1, then for ComName2.
    virtual void RefillEntryLists() = 0;
    // The text of ComName1 and of ComName2.
    virtual void SetEntryNameTexts(const std::wstring& name) = 0;
    // Through the themed box, flags 0, caption "提示", over the main window.
    virtual void ShowMessage(std::wstring_view text) = 0;
    virtual void DoEvents() = 0;
    // False once the main window has gone (a box or pending messages may run the exit).
    virtual bool Alive() = 0;
};

// The handlers of "生 成", "删 除" and "删除所有": a PPPoE entry made from the tab's name, account and
// password; the named entry (only when the phone book holds that name), or every entry of the default phone
// book, removed by the phone-book tool together with its desktop shortcut; both tabs' entry lists read again
// afterwards.
class PhonebookEntries {
public:
    using AccountSaver = std::function<void(const std::wstring& userName, const std::wstring& password)>;

    PhonebookEntries(EntryView& view, ModConnect& connect, AccountSaver saveAccount);
    PhonebookEntries(const PhonebookEntries&) = delete;
    PhonebookEntries& operator=(const PhonebookEntries&) = delete;

    void ComCreat_Click();
    void ComDelete_Click();
    void ComDelAll_Click();

    // The command line that removes one entry: rasphone -r and the name as one quoted argument.
    static std::wstring RemoveCommandLine(std::wstring_view entryName);

    // Starts a program without waiting (normal window); 0 when it could not be started.
    std::function<DWORD(std::wstring_view commandLine)> startProgram;
    // The current user's desktop folder, "" when it cannot be named.
    std::function<std::wstring()> desktopFolder;

private:
    bool Remove(const std::wstring& entryName);

    EntryView& view_;
    ModConnect& connect_;
    AccountSaver saveAccount_;
};

} // namespace tarvolin::app
