/*
 * Exercises DoEvents, which empties the thread's message queue from inside running code. A
 * message-only window records what it receives in g_seen, so the tests can check the order of
 * dispatch and what is left in the queue. A quit message must survive the pump for the outer loop
 * to end, and a system message box must still get its keys while a nested pump runs.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "forms/do_events.h"
#include "tests/support/wait.h"

namespace {

using tarvolin::forms::DoEvents;

constexpr UINT kCount = WM_APP + 1;
constexpr UINT kPostAnother = WM_APP + 2;

std::vector<UINT> g_seen;

LRESULT CALLBACK Record(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg >= WM_APP && msg <= kPostAnother) {
        g_seen.push_back(msg);
        // Posted from within the dispatch, so this message joins the queue only while DoEvents is
        // already running and lands behind whatever was waiting.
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
        // When an earlier test has registered the class this fails, and the window is created from
        // that earlier registration.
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
    // The handler's own kCount comes last: three messages were queued, and the fourth was added
    // while the second was handled.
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
    // The exit code given to PostQuitMessage must survive being posted again twice.
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_TRUE(DoEvents());
}

} // namespace

TEST(DoEventsInABox, AKeyForASystemMessageBoxGoesToItsDialogManager) {
    constexpr wchar_t kCaption[] = L"DoEventsBox";
    bool hiddenByTheKey = false;
    // should the key leave the box up, the test's fault is seen and the box closed all the same
    tarvolin::test::Later fallback(5000, [&] {
        if (HWND box = FindWindowW(L"#32770", kCaption)) PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
    // inside the box's loop, Enter arrives while a loop of ours runs (a tick's pump)
    tarvolin::test::Later press(50, [&] {
        HWND box = FindWindowW(L"#32770", kCaption);
        if (!box) return;
        HWND focus = GetFocus();
        PostMessageW(focus, WM_KEYDOWN, VK_RETURN, 1);
        PostMessageW(focus, WM_KEYUP, VK_RETURN, static_cast<LPARAM>(0xC0000001u));
        DoEvents();
        // Read before the callback returns to the box's own loop, so the key must have been
        // handled by this pump.
        hiddenByTheKey = !IsWindowVisible(box);
    });
    EXPECT_EQ(MessageBoxW(nullptr, L"Enter answers it", kCaption, MB_OK | MB_TASKMODAL), IDOK);
    EXPECT_TRUE(press.Ran());
    EXPECT_TRUE(hiddenByTheKey) << "Enter answered the box within the pump";
}
