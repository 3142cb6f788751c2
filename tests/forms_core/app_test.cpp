#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "forms/app.h"

namespace {

namespace App = tarvolin::forms::App;
using tarvolin::forms::InstanceLock;

std::wstring UniqueName(const wchar_t* stem) {
    return stem + std::to_wstring(GetCurrentProcessId()) + L"." + std::to_wstring(GetTickCount());
}

TEST(App, PathAndExeNameNameTheRunningExecutable) {
    const std::wstring path = App::Path();
    ASSERT_FALSE(path.empty());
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
    App::SetTitle(App::ExeName());
}

TEST(InstanceLock, ASecondHolderOfTheNameSeesTheFirst) {
    const std::wstring name = UniqueName(L"TarvolinTest.");
    auto first = std::make_unique<InstanceLock>(name);
    EXPECT_FALSE(first->AnotherCopyRuns());
    {
        InstanceLock second(name);
        EXPECT_TRUE(second.AnotherCopyRuns());
        InstanceLock otherProgram(name + L".other");
        EXPECT_FALSE(otherProgram.AnotherCopyRuns());
    }
    first.reset();
    EXPECT_FALSE(InstanceLock(name).AnotherCopyRuns()); // the name is free again when every holder ended
}

class TitledWindows : public testing::Test {
protected:
    HWND Make(const std::wstring& title, bool visible) {
        HWND hwnd =
            CreateWindowExW(0, L"STATIC", title.c_str(), WS_POPUP, 0, 0, 40, 20, nullptr, nullptr, nullptr, nullptr);
        // shown without activation: under Wine an active window takes seconds to go away
        if (visible) ShowWindow(hwnd, SW_SHOWNA);
        windows_.push_back(hwnd);
        return hwnd;
    }
    void TearDown() override {
        for (HWND hwnd : windows_)
            DestroyWindow(hwnd);
    }
    const std::wstring title_ = UniqueName(L"Tarvolin");

private:
    std::vector<HWND> windows_;
};

TEST_F(TitledWindows, TheExactTitleWinsOverAPrefix) {
    HWND longer = Make(title_ + L" v3.0.0906", true);
    EXPECT_EQ(tarvolin::forms::ActivateWindowTitled(title_), longer);
    Make(title_, false); // hidden windows cannot come to the front
    EXPECT_EQ(tarvolin::forms::ActivateWindowTitled(title_), longer);
    HWND exact = Make(title_, true);
    EXPECT_EQ(tarvolin::forms::ActivateWindowTitled(title_), exact);
}

TEST_F(TitledWindows, NoWindowOrNoTitleActivatesNothing) {
    Make(title_ + L" v3", true);
    EXPECT_EQ(tarvolin::forms::ActivateWindowTitled(title_ + L" v4"), nullptr);
    EXPECT_EQ(tarvolin::forms::ActivateWindowTitled(L""), nullptr);
}

} // namespace
