/*
 * Checks the program's path and title, the named lock that tells whether another copy runs, and
 * the search for a form by its title. The lock and the search reach beyond this process, so their
 * names are built from the process id and tick count to keep other runs apart. The window tests
 * create real forms and one window of a foreign class, then search among them.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "forms/app.h"
#include "forms/form.h"

namespace {

namespace App = tarvolin::forms::App;
using tarvolin::forms::InstanceLock;

std::wstring UniqueName(const wchar_t* stem) {
    return stem + std::to_wstring(GetCurrentProcessId()) + L"." + std::to_wstring(GetTickCount());
}

TEST(App, PathAndExeNameNameTheRunningExecutable) {
    const std::wstring path = App::Path();
    ASSERT_FALSE(path.empty());
    // The path comes without a trailing backslash, which is why the one below is added when
    // joining.
    EXPECT_NE(path.back(), L'\\');
    EXPECT_EQ(App::ExeName(), L"test_forms_core");
    const DWORD attributes = GetFileAttributesW((path + L"\\" + App::ExeName() + L".exe").c_str());
    EXPECT_NE(attributes, INVALID_FILE_ATTRIBUTES);
}

TEST(App, FolderOfDropsTheFileAndTheBackslash) {
    struct Case {
        const wchar_t* path;
        const wchar_t* folder;
    };
    // The backslash goes even for a file in the root, giving C: and not C:\, and a bare file name
    // has no folder at all.
    const Case cases[] = {{L"C:\\Program Files\\宽带\\Tarvolin.exe", L"C:\\Program Files\\宽带"},
                          {L"C:\\Tarvolin.exe", L"C:"},
                          {L"\\\\server\\share\\Tarvolin.exe", L"\\\\server\\share"},
                          {L"Tarvolin.exe", L""}};
    for (const Case& c : cases)
        EXPECT_EQ(tarvolin::forms::FolderOf(c.path), c.folder) << c.path;
}

TEST(App, TitleStartsAsTheExeNameAndCanBeCleared) {
    EXPECT_EQ(App::Title(), App::ExeName());
    App::SetTitle(L"");
    EXPECT_EQ(App::Title(), L"");
    // The title belongs to the whole process, so it is put back for the tests that follow.
    App::SetTitle(App::ExeName());
}

TEST(InstanceLock, ASecondHolderOfTheNameSeesTheFirst) {
    const std::wstring name = UniqueName(L"TarvolinTest.");
    // Held by pointer so that the lock can be given up in the middle of the test.
    auto first = std::make_unique<InstanceLock>(name);
    EXPECT_FALSE(first->AnotherCopyRuns());
    {
        InstanceLock second(name);
        EXPECT_TRUE(second.AnotherCopyRuns());
        // A name that merely starts with the held one is a different lock.
        InstanceLock otherProgram(name + L".other");
        EXPECT_FALSE(otherProgram.AnotherCopyRuns());
    }
    first.reset();
    EXPECT_FALSE(InstanceLock(name).AnotherCopyRuns()); // the name is free again when every holder ended
}

// Forms of ours and one window of another class, titled as a test asks.
class TitledWindows : public testing::Test {
protected:
    // The fixture owns the form until TearDown, so the returned handle stays good for the whole
    // test. With visible false the form is loaded but never shown.
    HWND Form(const std::wstring& title, bool visible) {
        auto& form = *forms_.emplace_back(std::make_unique<tarvolin::forms::Form>(L"Titled"));
        form.SetCaption(title);
        form.Load();
        // shown without activation: under Wine an active window takes seconds to go away
        if (visible) ShowWindow(form.hWnd(), SW_SHOWNA);
        return form.hWnd();
    }
    // STATIC is not the forms' window class, so this window can match by title alone, which must
    // not be enough.
    HWND OtherWindow(const std::wstring& title) {
        HWND hwnd = CreateWindowExW(0, L"STATIC", title.c_str(), WS_POPUP | WS_VISIBLE, 0, 0, 40, 20, nullptr, nullptr,
                                    nullptr, nullptr);
        others_.push_back(hwnd);
        return hwnd;
    }
    void TearDown() override {
        for (HWND hwnd : others_)
            DestroyWindow(hwnd);
        forms_.clear();
    }
    // The search as another copy of the program makes it: this test's forms stand for the running copy's.
    HWND Find(const std::wstring& title) const { return tarvolin::forms::FindFormTitled(title, kNoProcess); }

    static constexpr DWORD kNoProcess = 0; // the idle process has no windows
    const std::wstring title_ = UniqueName(L"Tarvolin");

private:
    std::vector<std::unique_ptr<tarvolin::forms::Form>> forms_;
    std::vector<HWND> others_;
};

TEST_F(TitledWindows, TheExactTitleWinsOverAPrefixAndHiddenFormsCount) {
    OtherWindow(title_); // another program's window of the same title is none of ours
    // With no exact match yet, a form whose title starts with the one searched for is found. Once
    // the exact title exists it wins, and the visible v3 form added later doesn't displace it
    // although it is hidden.
    HWND longer = Form(title_ + L" v3.0.0906", false);
    EXPECT_EQ(Find(title_), longer) << "a copy hidden in the tray is found";
    HWND exact = Form(title_, false);
    EXPECT_EQ(Find(title_), exact);
    Form(title_ + L" v3", true);
    EXPECT_EQ(Find(title_), exact);
}

TEST_F(TitledWindows, NoFormNoTitleOrOnlyTheSearchersOwnFindNothing) {
    Form(title_ + L" v3", true);
    OtherWindow(title_ + L" v4");
    // The only window with this title is of the foreign class, and the v3 form doesn't start with
    // it.
    EXPECT_EQ(Find(title_ + L" v4"), nullptr);
    // Any title starts with the empty string, so an empty search has to be turned down or it would
    // find some form.
    EXPECT_EQ(Find(L""), nullptr);
    // The v3 form would match by its beginning, but it belongs to the process given here, which
    // the search leaves out.
    EXPECT_EQ(tarvolin::forms::FindFormTitled(title_, GetCurrentProcessId()), nullptr) << "a copy never finds itself";
}

} // namespace
