/*
 * Opens the themed message box for real and answers it from inside its own message loop. Showing a
 * box blocks the caller, so each test first arms a Later; it fires while the box waits, copies
 * what is on screen into plain values and then clicks or closes. The order matters: armed after
 * the call, nothing would end the box. Results and the copied values are compared once the call
 * has returned and the box has been unloaded.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "app/windows/message_box_window.h"
#include "app/message_boxes.h"
#include "app/windows/message_box_buttons.h"
#include "controls/button/skin_button.h"
#include "forms/intrinsic/label.h"
#include "tests/support/dialer_windows.h"

namespace tarvolin::test {

using namespace app;
namespace {

using controls::SkinButton;

// What a box showed while it was up.
struct Seen {
    // Values only, no pointers to controls, since the form they came from is gone when the test
    // compares them.
    std::wstring title;
    std::wstring prompt;
    std::vector<std::wstring> captions; // of the visible buttons, by index
    std::vector<double> lefts;
    std::vector<double> tops;
    bool ownerDisabled = false;
    bool fixedFrameWithOnlyClose = false; // what the load sets on the frame
};

class ThemedBox : public DialerWindows {
protected:
    // The most recently loaded box, which with two open at once is the inner one.
    static forms::Form& OpenBox() {
        std::vector<forms::Form*> boxes = LoadedFormsNamed(L"ForMsgx");
        EXPECT_FALSE(boxes.empty());
        return *boxes.back();
    }

    static Seen Look(forms::Form& box) {
        Seen seen;
        seen.title = box.Caption();
        seen.prompt = box.Get<forms::Label>(L"lbText").Caption();
        const auto& frame = box.Get<controls::SkinFrame>(L"SkinFrame1");
        seen.fixedFrameWithOnlyClose =
            !frame.MaxButton() && !frame.MinButton() && frame.BorderStyle() == 0 && frame.Style() == 5;
        for (int i = 0; i < 3; ++i) {
            auto& button = box.Get<SkinButton>(L"cmdButton", i);
            // Hidden buttons are left out, so positions in the lists count visible buttons and
            // flags without buttons give empty lists.
            if (!button.Visible()) continue;
            seen.captions.push_back(button.Caption());
            seen.lefts.push_back(button.Left());
            seen.tops.push_back(button.Top());
        }
        return seen;
    }
};

enum Close { kEsc, kCloseButton, kFrameClose };
// The close is read only when button is -1; rows such as {0} leave it at its default without
// effect.
struct Ending {
    int button; // index clicked, or -1 for the close below
    Close close = kEsc;
};

// Runs each flag set through the real window and ends it by a button, Escape, WM_CLOSE or the
// frame's close. The three ways without a button must agree: Cancel if the set has it, else the
// first button, so flags 3 with Escape answer Yes. Without buttons the box can still be closed and
// answers kNone.
TEST_F(ThemedBox, FlagsChooseTheButtonsTheirPlacesAndTheAnswer) {
    const struct {
        int flags;
        std::vector<std::wstring> captions;
        std::vector<double> lefts;
        Ending ending;
        int result;
    } cases[] = {
        {0, {L"OK"}, {1920}, {0}, Msgx::kOk},
        {0, {L"OK"}, {1920}, {-1, kEsc}, Msgx::kOk},
        {1, {L"OK", L"Cancel"}, {1252.5, 2587.5}, {1}, Msgx::kCancel},
        {1, {L"OK", L"Cancel"}, {1252.5, 2587.5}, {-1, kCloseButton}, Msgx::kCancel},
        {2, {L"OK", L"Ignore"}, {1252.5, 2587.5}, {1}, Msgx::kIgnore},
        {3, {L"Yes", L"No"}, {1252.5, 2587.5}, {1}, Msgx::kNo},
        {3, {L"Yes", L"No"}, {1252.5, 2587.5}, {-1, kEsc}, Msgx::kYes},
        {4, {L"Yes", L"No", L"Cancel"}, {585, 1920, 3255}, {0}, Msgx::kYes},
        {17, {L"OK", L"Cancel"}, {1252.5, 2587.5}, {0}, Msgx::kOk},
        {20, {L"Yes", L"No", L"Cancel"}, {585, 1920, 3255}, {2}, Msgx::kCancel},
        {36, {L"Yes", L"No", L"Cancel"}, {585, 1920, 3255}, {-1, kEsc}, Msgx::kCancel},
        {5, {}, {}, {-1, kEsc}, Msgx::kNone},
        {80, {}, {}, {-1, kCloseButton}, Msgx::kNone},
        {1, {L"OK", L"Cancel"}, {1252.5, 2587.5}, {-1, kFrameClose}, Msgx::kCancel},
        {5, {}, {}, {-1, kFrameClose}, Msgx::kNone},
        {-1, {}, {}, {-1, kEsc}, Msgx::kNone},
    };
    // Loaded but not shown: the test needs its window handle to see it disabled during the box and
    // enabled again afterwards.
    forms::Form owner(L"Owner");
    owner.Load();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags << ", button " << c.ending.button);
        Seen seen;
        // Escape and WM_CLOSE are posted rather than sent, so they pass through the box's message
        // loop as user input would. The key goes to the window with the focus, where a real key
        // press would arrive.
        Later driver(10, [&] {
            forms::Form& box = OpenBox();
            seen = Look(box);
            seen.ownerDisabled = !IsWindowEnabled(owner.hWnd());
            if (c.ending.button >= 0)
                Click(box.Get<SkinButton>(L"cmdButton", c.ending.button));
            else if (c.ending.close == kEsc)
                PostMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0);
            else if (c.ending.close == kCloseButton)
                PostMessageW(box.hWnd(), WM_CLOSE, 0, 0);
            else
                ClickFrameClose(box);
        });
        const int result = ModMain::ShowMsgBox(L"第一行的提示", c.flags, L"提示", &owner);
        // Stops here if the driver never ran, since the copied values would then be empty and say
        // nothing about the box.
        ASSERT_TRUE(driver.Ran());
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(seen.title, L"提示");
        EXPECT_EQ(seen.prompt, L"第一行的提示");
        EXPECT_EQ(seen.captions, c.captions);
        EXPECT_EQ(seen.lefts, c.lefts);
        EXPECT_EQ(seen.tops, std::vector<double>(c.captions.size(), 1680.0));
        EXPECT_TRUE(seen.ownerDisabled);
        EXPECT_TRUE(seen.fixedFrameWithOnlyClose);
        EXPECT_TRUE(LoadedFormsNamed(L"ForMsgx").empty());
        EXPECT_TRUE(IsWindowEnabled(owner.hWnd()));
    }
}

// Two message loops are nested: the outer box waits, its loop runs the tick, and the tick opens
// the inner box and blocks until that is answered. Only then is the outer one inspected and
// clicked. If both shared one form, the inner call would overwrite the outer text, buttons and
// answer.
TEST_F(ThemedBox, ABoxFromATickDuringAnotherIsABoxOfItsOwn) {
    forms::Form owner(L"Owner");
    owner.Load();
    // No button answers -1, so an inner call that never ran cannot look like a result.
    int innerResult = -1;
    Seen outerSeen, innerSeen;
    std::vector<std::wstring> titlesWhileBoth;
    Later tick(10, [&] {
        // a timer tick of the main window shows its own message while the first box waits
        Later inner(10, [&] {
            for (forms::Form* box : LoadedFormsNamed(L"ForMsgx"))
                titlesWhileBoth.push_back(box->Caption());
            innerSeen = Look(OpenBox());
            Click(OpenBox().Get<SkinButton>(L"cmdButton", 1));
        });
        innerResult = ModMain::ShowMsgBox(L"第二个", 3, L"内", &owner);
        outerSeen = Look(OpenBox());
        Click(OpenBox().Get<SkinButton>(L"cmdButton", 0));
    });
    const int outerResult = ModMain::ShowMsgBox(L"第一个", 4, L"外", &owner);
    ASSERT_TRUE(tick.Ran());
    EXPECT_EQ(titlesWhileBoth, (std::vector<std::wstring>{L"外", L"内"}));
    EXPECT_EQ(innerSeen.prompt, L"第二个");
    EXPECT_EQ(innerResult, Msgx::kNo);
    // the outer box kept its own text and buttons through the inner one
    EXPECT_EQ(outerSeen.prompt, L"第一个");
    EXPECT_EQ(outerSeen.captions, (std::vector<std::wstring>{L"Yes", L"No", L"Cancel"}));
    EXPECT_EQ(outerResult, Msgx::kYes);
    EXPECT_TRUE(LoadedFormsNamed(L"ForMsgx").empty());
}

// A hidden owner counts as no owner for placing: its position means nothing yet, so the box goes
// to the middle of the work area, which leaves out the taskbar.
TEST_F(ThemedBox, ABoxOpensCentredOverAShownOwnerAndElseOnTheWorkArea) {
    const auto placeOfBox = [](forms::Form* owner) {
        RECT box{};
        Later driver(10, [&] {
            forms::Form& open = OpenBox();
            GetWindowRect(open.hWnd(), &box);
            Click(open.Get<SkinButton>(L"cmdButton", 0));
        });
        ModMain::ShowMsgBox(L"居中", 0, L"错误提示", owner);
        EXPECT_TRUE(driver.Ran());
        return box;
    };
    const auto expectCentredOver = [](const RECT& box, const RECT& over) {
        // Dividing by 2.0 keeps half pixels, and the tolerance of 1 allows for an odd difference
        // in size, where the exact centre falls between two pixels.
        EXPECT_NEAR((box.left + box.right) / 2.0, (over.left + over.right) / 2.0, 1);
        EXPECT_NEAR((box.top + box.bottom) / 2.0, (over.top + over.bottom) / 2.0, 1);
    };
    RECT workArea{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    forms::Form owner(L"Owner"); // as the main window is while it loads: not placed, not shown
    owner.Load();
    ASSERT_EQ(GetActiveWindow(), nullptr) << "no active window to take as the owner";
    {
        SCOPED_TRACE("no owner");
        expectCentredOver(placeOfBox(nullptr), workArea);
    }
    {
        SCOPED_TRACE("an owner not shown");
        expectCentredOver(placeOfBox(&owner), workArea);
    }
    owner.Move(300, 450);
    owner.Show();
    RECT shown{};
    GetWindowRect(owner.hWnd(), &shown);
    SCOPED_TRACE("an owner shown");
    expectCentredOver(placeOfBox(&owner), shown);
}

// Uses one ForMsgx object twice, with three buttons and a title first, then with neither. The
// second showing must have an empty title and no visible button, so nothing of the first call may
// carry over.
TEST_F(ThemedBox, EachCallStartsFromTheStoredBox) {
    ForMsgx box;
    Seen second;
    std::vector<std::wstring> stored;
    {
        Later driver(10, [&] { Click(box.Get<SkinButton>(L"cmdButton", 2)); });
        EXPECT_EQ(box.dwMessageBox(L"三个按钮", 4, L"一"), Msgx::kCancel);
    }
    Later driver(10, [&] {
        second = Look(box);
        // Reads the captions whether or not the buttons are visible, unlike Look, which skips the
        // hidden ones.
        for (int i = 0; i < 3; ++i)
            stored.push_back(box.Get<SkinButton>(L"cmdButton", i).Caption());
        PostMessageW(box.hWnd(), WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(box.dwMessageBox(L"没有按钮", 15), Msgx::kNone);
    EXPECT_EQ(second.title, L"");
    EXPECT_TRUE(second.captions.empty()); // none shown
    EXPECT_EQ(stored, (std::vector<std::wstring>{L"Yes", L"No", L"Cancel"}));
    EXPECT_FALSE(box.Loaded());
}

} // namespace
} // namespace tarvolin::test
