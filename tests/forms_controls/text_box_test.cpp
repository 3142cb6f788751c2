/*
 * Checks a text box on focus, typing, limits and colours. Focus, keys and clicks reach the real
 * edit window, and the results are read back through the TextBox methods or from the window
 * itself.
 */
#include <string>

#include "forms/intrinsic/text_box.h"
#include "tests/forms_controls/controls_test.h"

namespace tarvolin::forms {
namespace {

class TextBoxTest : public ControlsTest {
protected:
    TextBox& Box(const wchar_t* name, double top) { return Add<TextBox>(name, {1080, top, 3855, 320}); }
    // Sends characters as the keyboard would, so the length limit and the lock apply, which they
    // don't for SetText.
    static void Type(const TextBox& box, const std::wstring& keys) {
        for (wchar_t key : keys)
            SendMessageW(box.hWnd(), WM_CHAR, key, 0);
    }
    // The release must follow the press, because an edit control captures the mouse on the press
    // and would otherwise go on selecting.
    static void ClickAt(const TextBox& box, int x) {
        SendMessageW(box.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 5));
        SendMessageW(box.hWnd(), WM_LBUTTONUP, 0, MAKELPARAM(x, 5));
    }
};

TEST_F(TextBoxTest, SelectsItsWholeTextWhenTheFocusArrives) {
    TextBox& other = Box(L"TextUserName2", 1600);
    struct Case {
        const wchar_t* text;
        bool byClick;
        bool selectAll;
        int start, length;
    };
    const Case cases[] = {
        {L"user@isp", false, true, 0, 8},
        {L"user@isp", true, true, 0, 8},
        {L"", true, true, 0, 0},
        {L"user@isp", true, false, 8, 0}, // a plain box puts the caret where the click is
    };
    for (const Case& c : cases) {
        TextBox& box = Box(L"TextUserName1", 840);
        box.SetSelectAllOnFocus(c.selectAll);
        box.SetText(c.text);
        // Takes the focus away first, so that the click or SetFocus below really makes it arrive.
        // Position 3000 is far right of the text, so the plain box ends with the caret at 8,
        // behind the last letter of user@isp.
        other.SetFocus();
        if (c.byClick)
            ClickAt(box, 3000);
        else
            box.SetFocus();
        EXPECT_EQ(GetFocus(), box.hWnd());
        EXPECT_EQ(box.SelStart(), c.start) << c.text << " by click " << c.byClick;
        EXPECT_EQ(box.SelLength(), c.length) << c.text << " by click " << c.byClick;
        // Frees the name for the box of the next case.
        form.RemoveControl(box);
    }
}

TEST_F(TextBoxTest, AClickInsideTheFocusedBoxPlacesTheCaret) {
    TextBox& box = Box(L"TextPassWord1", 1200);
    box.SetSelectAllOnFocus(true);
    box.SetText(L"abcdef");
    box.SetFocus();
    // SetFocus has just selected all six letters, so a length of 0 shows that a click in a box
    // that already has the focus doesn't select them again.
    ClickAt(box, 1);
    EXPECT_EQ(box.SelLength(), 0);
}

TEST_F(TextBoxTest, APasswordBoxHidesItsTextAndLimitsTyping) {
    TextBox& box = Box(L"TextPassWord1", 1200);
    box.SetPasswordChar(L'*');
    box.SetMaxLength(6);
    EXPECT_EQ(SendMessageW(box.hWnd(), EM_GETPASSWORDCHAR, 0, 0), L'*');
    Type(box, L"12345678");
    EXPECT_EQ(box.Text(), L"123456");
    box.SetText(L"code sets more"); // the limit is the user's
    EXPECT_EQ(box.Text(), L"code sets more");
}

TEST_F(TextBoxTest, ALockedBorderlessBoxShowsItsTextOnItsBackColour) {
    TextBox& box = Box(L"TextAbout", 600);
    box.SetLocked(true);
    box.SetBorderStyle(TextBox::Border::None);
    box.SetBackColor(0xF4F4F4);
    box.SetText(L"名称: Tarvolin v3.0.0906");
    Type(box, L"x");
    EXPECT_EQ(box.Text(), L"名称: Tarvolin v3.0.0906");
    EXPECT_EQ(GetWindowLongPtrW(box.hWnd(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);

    // the colours a locked edit asks its parent for
    HDC dc = GetDC(box.hWnd());
    // A read-only edit sends its parent WM_CTLCOLORSTATIC, not WM_CTLCOLOREDIT. The answer has two
    // parts that must agree: the returned brush fills the box, and the DC's background colour goes
    // behind the letters.
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(form.hWnd(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(box.hWnd())));
    LOGBRUSH described{};
    GetObjectW(brush, sizeof described, &described);
    EXPECT_EQ(described.lbColor, 0xF4F4F4u);
    EXPECT_EQ(GetBkColor(dc), 0xF4F4F4u);
    ReleaseDC(box.hWnd(), dc);
}

} // namespace
} // namespace tarvolin::forms
