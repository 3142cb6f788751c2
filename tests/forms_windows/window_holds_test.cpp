// What keeps a form disabled, and which window stands in front of it: a box up, a form that keeps it behind
// itself (as the log window keeps the main window), the form's own Enabled.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>

#include "forms/app.h"
#include "forms/form.h"
#include "platform/front_window.h"
#include "forms/intrinsic/text_box.h"
#include "platform/message_sink.h"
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

    // Opens the box over nothing in sight and runs step inside it, while its loop runs; then answers it, the
    // system box by a click on its button (the dialog manager ends it as for the user).
    void WithBoxUp(BoxKind kind, const std::function<void()>& step) {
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
            box.Show(true, &main); // over the hidden main form, which it takes again as its owner once in sight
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

} // namespace
} // namespace tarvolin::forms
