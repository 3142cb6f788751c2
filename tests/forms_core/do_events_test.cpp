#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "forms/do_events.h"

namespace {

using tarvolin::forms::DoEvents;

constexpr UINT kCount = WM_APP + 1;
constexpr UINT kPostAnother = WM_APP + 2;

std::vector<UINT> g_seen;

LRESULT CALLBACK Record(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg >= WM_APP && msg <= kPostAnother) {
        g_seen.push_back(msg);
        if (msg == kPostAnother) PostMessageW(hwnd, kCount, 0, 0);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

class DoEventsTest : public testing::Test {
protected:
    void SetUp() override {
        WNDCLASSW wc{};
        wc.lpfnWndProc = Record;
        wc.lpszClassName = L"TarvolinDoEventsTest";
        RegisterClassW(&wc);
        hwnd_ = CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        ASSERT_NE(hwnd_, nullptr);
        g_seen.clear();
    }
    void TearDown() override { DestroyWindow(hwnd_); }
    void Post(UINT msg) { PostMessageW(hwnd_, msg, 0, 0); }

    HWND hwnd_ = nullptr;
};

TEST_F(DoEventsTest, RunsEveryQueuedMessageAndThoseItsHandlersPost) {
    Post(kCount);
    Post(kPostAnother);
    Post(kCount);
    EXPECT_TRUE(DoEvents());
    EXPECT_EQ(g_seen, (std::vector<UINT>{kCount, kPostAnother, kCount, kCount}));
    MSG msg;
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_TRUE(DoEvents()); // nothing queued: returns at once
}

TEST_F(DoEventsTest, MeetingQuitPostsItAgainForTheOuterLoop) {
    Post(kCount);
    PostQuitMessage(7);
    EXPECT_FALSE(DoEvents());
    EXPECT_EQ(g_seen, std::vector<UINT>{kCount});
    EXPECT_FALSE(DoEvents()); // a nested DoEvents meets it again

    MSG msg;
    EXPECT_EQ(GetMessageW(&msg, nullptr, 0, 0), 0); // the outer loop ends
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_TRUE(DoEvents());
}

} // namespace
