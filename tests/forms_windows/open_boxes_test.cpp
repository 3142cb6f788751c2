#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <optional>

#include "forms/app.h"
#include "forms/form.h"
#include "platform/message_sink.h"
#include "tests/support/wait.h"
#include "tests/support/window_order.h"

namespace tarvolin::forms {
namespace {

using test::Above;
using test::HasKeyboard;

// The Enter key for the box's own loop to take from the queue (a loop of the test's would take it first).
void PressEnter() {
    HWND focus = GetFocus();
    PostMessageW(focus, WM_KEYDOWN, VK_RETURN, 1);
    PostMessageW(focus, WM_KEYUP, VK_RETURN, static_cast<LPARAM>(0xC0000001u));
}

// Presses Enter in the system box; should the key leave it up, the test's fault is noted and the box closed.
class EnterAnswers {
public:
    explicit EnterAnswers(HWND box) : box_(box), fallback_(5000, [this] { CloseIfStillUp(); }) { PressEnter(); }
    bool Answered() const { return answered_; }

private:
    void CloseIfStillUp() {
        if (!IsWindow(box_)) return;
        answered_ = false;
        PostMessageW(box_, WM_COMMAND, IDOK, 0);
    }

    HWND box_;
    bool answered_ = true;
    test::Later fallback_;
};

constexpr wchar_t kSystemCaption[] = L"OpenBoxTest";

// A box opened while no window of the program is in sight: a system message box, or a modal form of the run
// time, each opened without an owner.
enum class BoxKind { System, Form };
// How the hidden window comes back while the box is up: shown (the tray icon's restore), or asked to come
// forward by a second copy of the program.
enum class Way { Show, ComeForward };

class OpenBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        main.SetCaption(L"主窗口");
        main.Load();
        main.ComeForward.Connect([this] { main.Show(); });
        box.SetCaption(L"盒子");
    }
    void TearDown() override {
        box.Unload();
        main.Unload();
    }

    // Opens the box and runs step inside it with the box's window; the box is closed after the step, the
    // system's by the Enter key.
    void WithBoxUp(BoxKind kind, const std::function<void(HWND)>& step) {
        std::optional<EnterAnswers> enter;
        test::Later inside(50, [&] {
            HWND window = kind == BoxKind::System ? FindWindowW(L"#32770", kSystemCaption) : box.hWnd();
            if (window) step(window);
            if (kind == BoxKind::Form)
                box.Hide();
            else if (window)
                enter.emplace(window);
        });
        if (kind == BoxKind::System)
            platform::SystemMessageSink().Show(L"一条消息", kSystemCaption, MB_OK);
        else
            box.Show(true);
        ASSERT_TRUE(inside.Ran());
        if (kind == BoxKind::System) {
            ASSERT_TRUE(enter) << "no box";
            EXPECT_TRUE(enter->Answered()) << "the Enter key closes it";
        }
    }

    static void BringBack(Form& window, Way way) {
        if (way == Way::Show)
            window.Show();
        else
            SendMessageW(window.hWnd(), ComeForwardMessage(), 0, 0);
    }

    Form main{L"Main"};
    Form box{L"Box"};
};

TEST_F(OpenBoxes, AWindowComingBackFromHidingStandsBehindTheBoxUntilItCloses) {
    for (BoxKind kind : {BoxKind::System, BoxKind::Form}) {
        for (Way way : {Way::Show, Way::ComeForward}) {
            SCOPED_TRACE(::testing::Message() << (kind == BoxKind::System ? "system box" : "modal form")
                                              << (way == Way::Show ? ", shown" : ", come forward"));
            main.Hide();
            WithBoxUp(kind, [&](HWND window) {
                RECT placed{}, after{};
                GetWindowRect(window, &placed);
                BringBack(main, way);
                EXPECT_TRUE(main.Visible());
                EXPECT_EQ(GetWindow(window, GW_OWNER), main.hWnd()) << "it stands over the window as its owner";
                EXPECT_FALSE(IsWindowEnabled(main.hWnd()));
                EXPECT_TRUE(Above(window, main.hWnd()));
                EXPECT_TRUE(test::PumpUntil([&] { return GetForegroundWindow() == window && HasKeyboard(window); }));
                GetWindowRect(window, &after);
                EXPECT_TRUE(EqualRect(&placed, &after)) << "it keeps its place";

                SetWindowPos(main.hWnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
                EXPECT_TRUE(Above(window, main.hWnd())) << "raising the window raises the box over it";
            });
            EXPECT_TRUE(IsWindowEnabled(main.hWnd()));
        }
    }
}

// A window loaded while the boxes are up (a tray item opens it) waits behind them with the others, and a box
// opened over another stays over it; a box opened over a window in sight keeps that window as its owner.
TEST_F(OpenBoxes, AWindowOpenedWhileBoxesAreUpWaitsBehindTheNewestUntilTheLastCloses) {
    Form shown(L"Shown");
    shown.SetCaption(L"看得见");
    shown.Show();
    box.SetCaption(L"外面的盒子");
    Form late(L"Late");
    late.SetCaption(L"后来的");
    std::optional<EnterAnswers> enter;
    test::Later inside(50, [&] {
        test::Later inner(50, [&] {
            HWND system = FindWindowW(L"#32770", kSystemCaption);
            if (!system) return;
            main.Show();
            late.Show();
            EXPECT_FALSE(IsWindowEnabled(late.hWnd()));
            EXPECT_EQ(GetWindow(box.hWnd(), GW_OWNER), shown.hWnd());
            EXPECT_EQ(GetWindow(system, GW_OWNER), box.hWnd()) << "the newest over the one under it";
            EXPECT_TRUE(Above(system, box.hWnd()));
            EXPECT_TRUE(Above(box.hWnd(), late.hWnd()));
            EXPECT_TRUE(Above(box.hWnd(), main.hWnd()));
            EXPECT_TRUE(test::PumpUntil([&] { return GetForegroundWindow() == system && HasKeyboard(system); }));
            enter.emplace(system);
        });
        platform::SystemMessageSink().Show(L"里面的消息", kSystemCaption, MB_OK);
        EXPECT_TRUE(inner.Ran());
        ASSERT_TRUE(enter) << "no inner box";
        EXPECT_TRUE(enter->Answered());
        EXPECT_FALSE(IsWindowEnabled(late.hWnd())) << "the outer box is still up";
        EXPECT_FALSE(IsWindowEnabled(main.hWnd()));
        box.Hide();
    });
    box.Show(true, &shown);
    ASSERT_TRUE(inside.Ran());
    EXPECT_TRUE(IsWindowEnabled(shown.hWnd()));
    EXPECT_TRUE(IsWindowEnabled(main.hWnd()));
    EXPECT_TRUE(IsWindowEnabled(late.hWnd())) << "enabled with the last box";
    late.Unload();
    shown.Unload();
}

} // namespace
} // namespace tarvolin::forms
