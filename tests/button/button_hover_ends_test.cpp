// The button's hot and pressed looks end whenever the mouse leaves it, whatever came before: real input
// through the input queue, the button read from the screen.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "controls/button/skin_button.h"
#include "forms/form.h"
#include "forms/intrinsic/intrinsic_kinds.h"
#include "forms/window_definition.h"
#include "tests/support/box_closer.h"
#include "tests/support/mouse_steps.h"
#include "tests/support/screen.h"
#include "tests/support/wait.h"

namespace tarvolin::controls {
namespace {

using test::MouseSteps;
using test::PumpUntil;

constexpr COLORREF kNavy = 0x800000; // look 13 frames its hot and pressed faces in navy, the normal one not
constexpr POINT kAway{700, 500}, kAwayToo{720, 520};

// A button of look 13, 75 x 25 pixels at (10, 10), and a text box below it.
const forms::WindowDefinition& HostTable() {
    static const forms::WindowDefinition table{
        .caption = L"Host",
        .rect = {0, 0, 3000, 1800},
        .controls = {
            {L"SkinButton",
             L"ComGo",
             -1,
             L"",
             {150, 150, 1125, 375},
             forms::PropertyBag{{L"buttonstyle", 13}, {L"backcolor", 0xE0E0E0u}, {L"caption", L"连接"}}},
            {L"TextBox", L"Text1", -1, L"", {150, 900, 1500, 300}, forms::PropertyBag{}},
        }};
    return table;
}

class ButtonHoverEnds : public ::testing::Test {
protected:
    void SetUp() override {
        SetCursorPos(kAway.x, kAway.y);
        RegisterSkinButton();
        forms::RegisterIntrinsicControlKinds();
        form_ = std::make_unique<forms::Form>(L"Host", HostTable());
        form_->Show();
        test::PumpUntil([] { return true; });
        go_ = &form_->Get<SkinButton>(L"ComGo");
    }
    void TearDown() override {
        SetCursorPos(kAway.x, kAway.y);
        if (form_) form_->Unload();
    }
    POINT OnButton(int x = 37, int y = 12) const { return test::OnScreen(go_->hWnd(), x, y); }
    POINT OnTextBox(int dx = 0) const { return test::OnScreen(form_->FindControl(L"Text1")->hWnd(), 20 + dx, 8); }
    bool Framed() const {
        return test::ScreenPixel(OnButton(0, 12)) == kNavy && test::ScreenPixel(OnButton(37, 0)) == kNavy;
    }
    bool Normal() const {
        return test::ScreenPixel(OnButton(0, 12)) != kNavy && test::ScreenPixel(OnButton(37, 0)) != kNavy;
    }
    // What every sequence ends with: the normal look; then the pointer on the button makes it hot, and
    // leaving the window straight from there makes it normal again.
    void ExpectTheHotLookEndsAgain(const char* after) {
        EXPECT_TRUE(PumpUntil([&] { return Normal(); })) << after << ": the button keeps a hot or pressed look";
        ASSERT_TRUE(mouse.MoveTo(OnButton())) << after;
        ASSERT_TRUE(PumpUntil([&] { return Framed(); })) << after << ": the entry makes it hot";
        mouse.MoveAway(kAway);
        EXPECT_TRUE(PumpUntil([&] { return Normal(); })) << after << ": leaving straight out ends it";
    }

    MouseSteps mouse;
    std::unique_ptr<forms::Form> form_;
    SkinButton* go_ = nullptr;
};

TEST_F(ButtonHoverEnds, AfterAPressDraggedOutOfTheWindowOrOntoAnotherControl) {
    int clicks = 0;
    go_->Click.Connect([&] { ++clicks; });
    const struct {
        const char* where;
        POINT first, second;
    } drags[] = {{"out of the window", kAway, kAwayToo}, {"onto the text box", OnTextBox(), OnTextBox(10)}};
    for (const auto& drag : drags) {
        ASSERT_TRUE(mouse.MoveTo(OnButton(30))) << drag.where;
        ASSERT_TRUE(mouse.Press(OnButton(30))) << drag.where;
        ASSERT_TRUE(PumpUntil([&] { return Framed(); })) << drag.where << ": pressed";
        ASSERT_TRUE(mouse.MoveTo(drag.first)) << drag.where << ": the button holds the mouse";
        test::LetTheLeaveWatchRun();
        ASSERT_TRUE(mouse.MoveTo(drag.second)) << drag.where;
        ASSERT_TRUE(mouse.Release(drag.second)) << drag.where;
        ExpectTheHotLookEndsAgain(drag.where);
    }
    EXPECT_EQ(clicks, 0) << "a press dragged off clicks nothing";
}

TEST_F(ButtonHoverEnds, WhenABoxOpensWhileItIsHot) {
    ASSERT_TRUE(mouse.MoveTo(OnButton()));
    ASSERT_TRUE(PumpUntil([&] { return Framed(); }));
    EXPECT_TRUE(test::BoxUpUntil([&] { return Normal(); })) << "the box takes the mouse from the window";
    mouse.MoveAway(kAwayToo);
    ExpectTheHotLookEndsAgain("the box");
}

TEST_F(ButtonHoverEnds, WhenTheWindowIsHiddenAndShownAgain) {
    ASSERT_TRUE(mouse.MoveTo(OnButton()));
    ASSERT_TRUE(PumpUntil([&] { return Framed(); }));
    form_->Hide();
    mouse.MoveAway(kAwayToo);
    test::LetTheLeaveWatchRun();
    form_->Show();
    ExpectTheHotLookEndsAgain("hidden and shown");
}

} // namespace
} // namespace tarvolin::controls
