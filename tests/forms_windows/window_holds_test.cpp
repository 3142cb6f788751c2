// What keeps a form disabled, and which window stands in front of it: a box up, a form that keeps it behind
// itself (as the log window keeps the main window), the form's own Enabled.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "forms/app.h"
#include "forms/form.h"
#include "platform/front_window.h"
#include "forms/intrinsic/text_box.h"
#include "platform/message_sink.h"
#include "tests/support/display_input.h"
#include "tests/support/wait.h"
#include "tests/support/window_order.h"

namespace tarvolin::forms {
namespace {

using test::Above;
using test::HasKeyboard;

constexpr wchar_t kSystemCaption[] = L"WindowHoldsTest";

// A form with a text box in sight, so that the focus has somewhere to go.
class Typed : public Form {
public:
    explicit Typed(const wchar_t* caption) : Form(caption) {
        SetCaption(caption);
        AddControl(std::make_unique<TextBox>(), L"Text1").Move(120, 120, 1500, 300);
    }
};

// Something that holds the main form disabled for a while, and how it ends.
enum class Holder { KeptBehind, OwnEnabled };
enum class BoxKind { System, Form };

class WindowHolds : public ::testing::Test {
protected:
    void SetUp() override {
        main.Load();
        main.ComeForward.Connect([this] { main.Show(); });
    }
    void TearDown() override {
        box.Unload();
        front.Unload();
        main.Unload();
    }

    void Take(Holder holder) {
        if (holder == Holder::KeptBehind) {
            front.Show();
            front.KeepDisabledBehind(main);
        } else {
            main.SetEnabled(false);
        }
    }
    void End(Holder holder) {
        if (holder == Holder::KeptBehind)
            front.Unload();
        else
            main.SetEnabled(true);
    }

    // Opens the box over nothing in sight (the modal form over the form given, else over the main form; the system
    // box over the active window in sight) and runs step inside it, while its loop runs; then answers it, the
    // system box by a click on its button (the dialog manager ends it as for the user).
    void WithBoxUp(BoxKind kind, const std::function<void()>& step, Form* over = nullptr) {
        bool answered = false;
        test::Later inside(50, [&] {
            HWND system = kind == BoxKind::System ? FindWindowW(L"#32770", kSystemCaption) : nullptr;
            if (kind == BoxKind::System && !system) return;
            step();
            answered = true;
            if (kind == BoxKind::Form)
                box.Hide();
            else
                PostMessageW(system, WM_COMMAND, IDOK, 0);
        });
        if (kind == BoxKind::System)
            platform::SystemMessageSink().Show(L"一条消息", kSystemCaption, MB_OK);
        else
            box.Show(true, over ? over : &main); // over the hidden main form, its owner again once in sight
        ASSERT_TRUE(answered) << "the box came up and the step ran in it";
    }

    Typed main{L"主窗口"};
    Typed front{L"日志"};
    Form box{L"盒子"};
};

TEST_F(WindowHolds, TheOwnEnabledAndAFormKeepingItBehindEndInEitherOrderAndTheLastEnablesIt) {
    for (bool keptEndsFirst : {true, false}) {
        SCOPED_TRACE(keptEndsFirst ? "the form ends first" : "Enabled ends first");
        Take(Holder::KeptBehind);
        Take(Holder::OwnEnabled);
        End(keptEndsFirst ? Holder::KeptBehind : Holder::OwnEnabled);
        EXPECT_FALSE(main.Enabled());
        End(keptEndsFirst ? Holder::OwnEnabled : Holder::KeptBehind);
        EXPECT_TRUE(main.Enabled());
    }
}

// The main form comes back from hiding inside the box, so that the box takes it as its owner: the dialog
// manager enables a system box's owner as the box ends, whatever else holds it then.
TEST_F(WindowHolds, ABoxThatEndsLeavesTheWindowDisabledWhileAnotherHoldOnItLasts) {
    for (Holder holder : {Holder::KeptBehind, Holder::OwnEnabled}) {
        for (BoxKind kind : {BoxKind::System, BoxKind::Form}) {
            for (bool endsInside : {false, true}) {
                SCOPED_TRACE(::testing::Message()
                             << (holder == Holder::KeptBehind ? "kept behind a form" : "its own Enabled") << ", "
                             << (kind == BoxKind::System ? "system box" : "modal form") << ", "
                             << (endsInside ? "ends inside the box" : "ends after the box"));
                main.Hide();
                Take(holder);
                WithBoxUp(kind, [&] {
                    main.Show();
                    EXPECT_FALSE(main.Enabled());
                    if (endsInside) {
                        End(holder);
                        EXPECT_FALSE(main.Enabled()) << "the box still holds it";
                    }
                });
                if (endsInside) {
                    EXPECT_TRUE(main.Enabled()) << "the last hold ended with the box";
                    continue;
                }
                EXPECT_FALSE(main.Enabled()) << "still held after the box";
                if (holder == Holder::KeptBehind) {
                    EXPECT_TRUE(test::PumpUntil([&] { return HasKeyboard(front.hWnd()); }))
                        << "the keyboard is with the form in front";
                }
                End(holder);
                EXPECT_TRUE(main.Enabled());
            }
        }
    }
}

// Shown from hiding, asked to come forward by another copy, raised, or left with the foreground by a popup
// menu: the form that keeps it behind itself stays in front of it with the keyboard.
TEST_F(WindowHolds, AFormKeptBehindAnotherComesForwardBehindIt) {
    front.Show();
    front.KeepDisabledBehind(main);
    EXPECT_EQ(GetWindow(front.hWnd(), GW_OWNER), main.hWnd()) << "it stands over it as its owner";
    const std::function<void()> ways[] = {
        [&] { main.Show(); },
        [&] { SendMessageW(main.hWnd(), ComeForwardMessage(), 0, 0); },
        [&] { SetWindowPos(main.hWnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE); },
        [&] {
            SetForegroundWindow(main.hWnd()); // as a popup menu's owner takes it
            platform::HandOnForeground(main.hWnd());
        },
    };
    for (bool hidden : {true, false}) {
        int way = 0;
        for (const auto& bringForward : ways) {
            SCOPED_TRACE(::testing::Message() << (hidden ? "from hiding" : "in sight") << ", way " << way++);
            if (hidden) main.Hide();
            bringForward();
            EXPECT_EQ(platform::WindowInFront(main.hWnd()), front.hWnd());
            EXPECT_FALSE(main.Enabled());
            if (main.Visible()) {
                EXPECT_TRUE(Above(front.hWnd(), main.hWnd()));
            }
            EXPECT_TRUE(test::PumpUntil([&] { return HasKeyboard(front.hWnd()); }));
        }
    }
    front.Unload();
    EXPECT_TRUE(main.Enabled());
    EXPECT_EQ(platform::WindowInFront(main.hWnd()), main.hWnd());
}

// The foreground left with a hidden window by a popup menu goes to the form in sight.
TEST_F(WindowHolds, AHiddenWindowLeftWithTheForegroundHandsItToTheFormInSight) {
    front.Show();
    main.Hide();
    SetForegroundWindow(main.hWnd());
    platform::HandOnForeground(main.hWnd());
    EXPECT_TRUE(test::PumpUntil([&] { return HasKeyboard(front.hWnd()); }));
}

TEST_F(WindowHolds, ShowingAFormInSightBringsItToTheFrontWithTheKeyboard) {
    main.Show();
    front.Show();
    ASSERT_TRUE(test::PumpUntil([&] { return HasKeyboard(front.hWnd()); }));
    ASSERT_TRUE(Above(front.hWnd(), main.hWnd()));
    main.Show();
    EXPECT_TRUE(Above(main.hWnd(), front.hWnd()));
    EXPECT_TRUE(test::PumpUntil([&] { return HasKeyboard(main.hWnd()); }));
    EXPECT_EQ(GetFocus(), main.Get<TextBox>(L"Text1").hWnd()) << "its control";
}

bool IsTopmost(HWND window) {
    return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

// As the frame's "总在最前面" asks it.
void AskTopmost(HWND window, bool topmost) {
    SetWindowPos(window, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
}

// A form shown over the one that keeps the main form behind itself (the hand entry over the log window), and a box
// over that form, while the one in the middle is made topmost and not again: each window is topmost exactly while
// the one it stands in front of is, and stays above it. The form in the middle, topmost of its own accord, stays so
// whatever the main form is.
TEST_F(WindowHolds, AWindowStandingInFrontIsTopmostExactlyWhileTheOneBehindIs) {
    main.Show();
    front.Show();
    front.KeepDisabledBehind(main);
    Typed entry{L"添加"};
    entry.Show(false, &front);
    ASSERT_EQ(GetWindow(entry.hWnd(), GW_OWNER), front.hWnd());
    const auto inOrder = [&](HWND box) {
        return (!box || Above(box, entry.hWnd())) && Above(entry.hWnd(), front.hWnd()) &&
               Above(front.hWnd(), main.hWnd());
    };
    for (BoxKind kind : {BoxKind::System, BoxKind::Form}) {
        for (bool topmost : {true, false}) {
            SCOPED_TRACE(::testing::Message() << (kind == BoxKind::System ? "system box" : "modal form") << ", "
                                              << (topmost ? "made topmost" : "made not topmost"));
            AskTopmost(front.hWnd(), topmost);
            ASSERT_EQ(IsTopmost(front.hWnd()), topmost);
            EXPECT_EQ(IsTopmost(entry.hWnd()), topmost);
            EXPECT_TRUE(inOrder(nullptr));
            SetForegroundWindow(entry.hWnd()); // the system box stands over the active window
            WithBoxUp(
                kind,
                [&] {
                    HWND shown = kind == BoxKind::System ? FindWindowW(L"#32770", kSystemCaption) : box.hWnd();
                    EXPECT_EQ(GetWindow(shown, GW_OWNER), entry.hWnd());
                    EXPECT_EQ(IsTopmost(shown), topmost) << "the box";
                    AskTopmost(front.hWnd(), !topmost);
                    EXPECT_EQ(IsTopmost(front.hWnd()), !topmost);
                    EXPECT_EQ(IsTopmost(entry.hWnd()), !topmost);
                    EXPECT_EQ(IsTopmost(shown), !topmost) << "the box, after";
                    EXPECT_TRUE(inOrder(shown));
                    AskTopmost(front.hWnd(), topmost);
                    EXPECT_EQ(IsTopmost(shown), topmost) << "the box, back";
                    EXPECT_TRUE(inOrder(shown));
                },
                &entry);
        }
    }
    AskTopmost(front.hWnd(), true);
    for (bool topmost : {true, false}) {
        AskTopmost(main.hWnd(), topmost);
        EXPECT_TRUE(IsTopmost(front.hWnd())) << "its own, the main form " << (topmost ? "topmost" : "not topmost");
    }
    AskTopmost(front.hWnd(), false);
    EXPECT_FALSE(IsTopmost(front.hWnd()) || IsTopmost(entry.hWnd()));
    entry.Unload();
}

WNDPROC unseenOriginal = nullptr;

LRESULT CALLBACK Unseen(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_WINDOWPOSCHANGING || message == WM_WINDOWPOSCHANGED) return 0;
    return CallWindowProcW(unseenOriginal, window, message, wParam, lParam);
}

// The window moved under the one it stands in front of, and no news of it reaching the program: as Wine moves
// that one over it on the display's news that a part of it came in sight. The system keeps an owned window over
// its owner: the move is made while it has none.
void LowerUnseen(HWND window, HWND under) {
    unseenOriginal =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Unseen)));
    const LONG_PTR owner = SetWindowLongPtrW(window, GWLP_HWNDPARENT, 0);
    SetWindowPos(window, under, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowLongPtrW(window, GWLP_HWNDPARENT, owner);
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(unseenOriginal));
}

// The main form and the form kept behind it, each moved unseen over what stands in front of it: it goes back
// under it as the user's next key or button press is taken, before the press goes anywhere, and while nothing is
// pressed, a while after the window in front came forward.
TEST_F(WindowHolds, AWindowMovedUnseenOverTheOneInFrontOfItGoesBackUnder) {
    main.Show();
    front.Show();
    front.KeepDisabledBehind(main);
    Typed entry{L"添加"};
    entry.Show(false, &front);
    const auto inOrder = [&] { return Above(entry.hWnd(), front.hWnd()) && Above(front.hWnd(), main.hWnd()); };
    ASSERT_TRUE(inOrder());
    for (bool byPress : {true, false}) {
        for (Form* moved : {&main, &front}) {
            SCOPED_TRACE(::testing::Message() << (moved == &main ? "the main form" : "the form kept behind it")
                                              << (byPress ? ", a key pressed" : ", nothing pressed"));
            Form& over = moved == &main ? front : entry;
            platform::BringForward(entry.hWnd());
            LowerUnseen(over.hWnd(), moved->hWnd());
            ASSERT_TRUE(Above(moved->hWnd(), over.hWnd()));
            if (byPress) {
                MSG press{entry.Get<TextBox>(L"Text1").hWnd(), WM_KEYDOWN, VK_SHIFT, 0x002A0001, GetTickCount(), {}};
                forms::DispatchQueued(press);
                EXPECT_TRUE(inOrder());
            } else {
                EXPECT_TRUE(test::PumpUntil(inOrder, 3000));
            }
            EXPECT_TRUE(test::PumpUntil([&] { return HasKeyboard(entry.hWnd()); }));
        }
    }
    entry.Unload();
}

// A form minimised from outside (its taskbar button, another program) takes the windows standing in front of it
// along, minimised rather than hidden, and they come back with it in front of it; one the user minimised
// before stays so.
TEST_F(WindowHolds, AFormMinimisedTakesTheWindowsInFrontOfItAlongAndBringsThemBack) {
    main.Show();
    front.Show();
    front.KeepDisabledBehind(main);
    Typed entry{L"添加"}, aside{L"一旁"};
    entry.Show(false, &front);
    aside.Show(false, &front);
    ShowWindow(aside.hWnd(), SW_MINIMIZE);
    ShowWindow(front.hWnd(), SW_MINIMIZE);
    ASSERT_TRUE(test::PumpUntil([&] { return IsIconic(front.hWnd()) && IsIconic(entry.hWnd()); }));
    EXPECT_TRUE(IsWindowVisible(entry.hWnd())) << "minimised, not hidden";
    ShowWindow(front.hWnd(), SW_RESTORE);
    EXPECT_TRUE(test::PumpUntil([&] {
        return !IsIconic(front.hWnd()) && !IsIconic(entry.hWnd()) && Above(entry.hWnd(), front.hWnd());
    }));
    EXPECT_TRUE(IsIconic(aside.hWnd())) << "minimised by the user before";
    aside.Unload();
    entry.Unload();
}

// The user's click on a window's title bar with the display's own mouse: the display's keyboard goes there with
// the foreground (a foreground set from the program alone leaves the display's keyboard, and its news, where they
// were). Each click a little aside from the one before, which would make a double click.
bool UserClicksTheTitleBar(HWND window) {
    static LONG aside = 0;
    aside ^= 40;
    RECT place{};
    GetWindowRect(window, &place);
    return test::DisplayClick({place.left + 60 + aside, place.top + GetSystemMetrics(SM_CYCAPTION) / 2 + 2});
}

// The user went to another program while the window held the foreground for a menu (its click closed the menu):
// a box up takes nothing back from it, nor does a hidden window hand it on. Another thread's window stands for the
// other program.
TEST_F(WindowHolds, AWindowThatLostTheForegroundTakesNothingBack) {
    HWND other = nullptr;
    DWORD programThread = 0;
    HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread program([&] {
        programThread = GetCurrentThreadId();
        // at the top right, clear of the forms and the boxes, where its title bar is clicked
        other = CreateWindowExW(0, L"EDIT", L"另一个程序", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                GetSystemMetrics(SM_CXSCREEN) - 340, 20, 300, 120, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
        SetEvent(ready);
        MSG msg;
        while (GetMessageW(&msg, nullptr, 0, 0) > 0)
            DispatchMessageW(&msg);
        DestroyWindow(other);
    });
    WaitForSingleObject(ready, INFINITE);
    CloseHandle(ready);
    ASSERT_NE(other, nullptr);
    for (BoxKind kind : {BoxKind::System, BoxKind::Form}) {
        SCOPED_TRACE(kind == BoxKind::System ? "system box" : "modal form");
        main.Show();
        WithBoxUp(kind, [&] {
            ASSERT_TRUE(UserClicksTheTitleBar(other));
            ASSERT_TRUE(test::PumpUntil([&] { return GetForegroundWindow() == other; }));
            platform::HandOnForeground(main.hWnd());
            EXPECT_EQ(GetForegroundWindow(), other);
            test::TickCounter ticks(10); // the thread's own timers have their turns
            ticks.PumpTicks(3);
            EXPECT_EQ(GetForegroundWindow(), other) << "after the thread's messages";
        });
    }
    main.Hide();
    ASSERT_TRUE(UserClicksTheTitleBar(other));
    ASSERT_TRUE(test::PumpUntil([&] { return GetForegroundWindow() == other; }));
    platform::HandOnForeground(main.hWnd());
    EXPECT_EQ(GetForegroundWindow(), other) << "the hidden window";
    PostThreadMessageW(programThread, WM_QUIT, 0, 0);
    program.join();
}

} // namespace
} // namespace tarvolin::forms
