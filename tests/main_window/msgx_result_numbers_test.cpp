// The box's answers as numbers: its own 1 to 5, which are not the system's IDOK to IDNO.
#include <gtest/gtest.h>

#include <string>

#include "app/message_boxes.h"
#include "app/windows/message_box_buttons.h"
#include "controls/button/skin_button.h"
#include "tests/support/dialer_windows.h"

namespace tarvolin::test {

using namespace app;
namespace {

struct Answer {
    const wchar_t* caption;
    int flags;  // a set that shows the caption
    int button; // its index there
    int number;
};

// Written as numbers on purpose: a test that compares with the code's own names cannot catch them moved.
const Answer kAnswers[] = {
    {L"OK", 0, 0, 1}, {L"Cancel", 1, 1, 2}, {L"Ignore", 2, 1, 3}, {L"Yes", 3, 0, 4}, {L"No", 3, 1, 5},
};

TEST(MsgxResultNumbers, EachCaptionAnswersItsNumber) {
    for (const Answer& a : kAnswers)
        EXPECT_EQ(Msgx::ResultOfCaption(a.caption), a.number) << a.caption;
}

using MsgxResultNumbersInABox = DialerWindows;

TEST_F(MsgxResultNumbersInABox, AClickReturnsTheNumberOfItsCaption) {
    for (const Answer& a : kAnswers) {
        SCOPED_TRACE(::testing::Message() << "caption " << ::testing::PrintToString(std::wstring(a.caption)));
        std::wstring clicked;
        Later driver(10, [&] {
            const auto boxes = LoadedFormsNamed(L"ForMsgx");
            if (boxes.empty()) return;
            const auto& button = boxes.back()->Get<controls::SkinButton>(L"cmdButton", a.button);
            clicked = button.Caption();
            Click(button);
        });
        const int result = ModMain::ShowMsgBox(L"提示", a.flags, L"信息", nullptr);
        ASSERT_TRUE(driver.Ran());
        EXPECT_EQ(clicked, a.caption);
        EXPECT_EQ(result, a.number);
    }
}

} // namespace
} // namespace tarvolin::test
