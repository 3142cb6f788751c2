/*
 * Checks both kinds of combo box, the editable one and the pick-only list, through their own
 * methods and through messages to the underlying window. The first tests cover items, selection,
 * error numbers and size. The last one covers colour: the helpers have the box paint itself into a
 * bitmap and count its pixels, which works although the form is never shown.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <windows.h>

#include "forms/error.h"
#include "forms/intrinsic/combo_box.h"
#include "tests/forms_controls/controls_test.h"
#include "tests/support/pixels.h"

namespace tarvolin::forms {
namespace {

using ComboBoxTest = ControlsTest;

// Runs the action and gives the number of the RuntimeError it throws, or 0 when it throws none. An
// exception of another type passes through and fails the test.
long ErrorOf(auto&& action) {
    try {
        action();
    } catch (const RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

TEST_F(ComboBoxTest, ADropDownListPicksByIndexOrByAnItemsText) {
    ComboBox& box = Add<ComboBox>(L"CComTime", {4050, 1250, 840, 300}, ComboBox::Kind::DropdownList);
    for (const wchar_t* item : {L"3秒", L"5秒", L"10秒", L"30秒", L"1分钟"})
        box.AddItem(item);
    EXPECT_EQ(box.ListIndex(), -1);
    EXPECT_EQ(box.Text(), L"");

    box.SetText(L"5秒");
    EXPECT_EQ(box.ListIndex(), 1);
    box.SetListIndex(4);
    EXPECT_EQ(box.Text(), L"1分钟");

    EXPECT_EQ(ErrorOf([&] { box.SetText(L"7秒"); }), 383);
    // The match is exact: one extra space makes it a text that no item has.
    EXPECT_EQ(ErrorOf([&] { box.SetText(L"5 秒"); }), 383);
    EXPECT_EQ(ErrorOf([&] { box.SetListIndex(5); }), 381);
    // The three refused calls left the earlier pick in place.
    EXPECT_EQ(box.Text(), L"1分钟");
}

TEST_F(ComboBoxTest, AnEditableComboKeepsATextOfItsOwn) {
    ComboBox& box = Add<ComboBox>(L"CComNums", {2350, 1250, 735, 300});
    for (int n = 1; n <= 20; ++n)
        box.AddItem(std::to_wstring(n));
    box.SetText(L"3");
    EXPECT_EQ(box.Text(), L"3");
    box.SetText(L"宽带 连接");
    EXPECT_EQ(box.Text(), L"宽带 连接");
    // Indexes count from 0, so the twenty items end at 19, which holds "20"; 20 is the first index
    // refused below.
    box.SetListIndex(19);
    EXPECT_EQ(box.Text(), L"20");
    EXPECT_EQ(box.ListCount(), 20);
    EXPECT_EQ(box.List(0), L"1");
    EXPECT_EQ(ErrorOf([&] { box.List(20); }), 381);
}

TEST_F(ComboBoxTest, ItemsChangeInPlace) {
    ComboBox& box = Add<ComboBox>(L"Combo1", {1200, 1760, 2895, 300});
    box.AddItem(L"异常断网");
    // The second argument is the place to insert at, so this item goes ahead of the one added
    // before it.
    box.AddItem(L"正常断网", 0);
    EXPECT_EQ(box.List(0), L"正常断网");
    EXPECT_EQ(SendMessageW(box.hWnd(), CB_GETCOUNT, 0, 0), 2);
    box.RemoveItem(0);
    EXPECT_EQ(box.List(0), L"异常断网");
    box.Clear();
    EXPECT_EQ(box.ListCount(), 0);
    EXPECT_EQ(SendMessageW(box.hWnd(), CB_GETCOUNT, 0, 0), 0);
}

TEST_F(ComboBoxTest, ItemsAndTextGivenBeforeTheWindowAreShown) {
    auto made = std::make_unique<ComboBox>();
    made->AddItem(L"关机");
    made->AddItem(L"重启");
    made->SetText(L"关机");
    // The control has no window yet; items, text and place are all kept until AddControl makes
    // one.
    made->SetRect({1320, 500, 3615, 300});
    ComboBox& box = static_cast<ComboBox&>(form.AddControl(std::move(made), L"ComTime"));
    EXPECT_EQ(SendMessageW(box.hWnd(), CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(box.Text(), L"关机");
}

TEST_F(ComboBoxTest, TheListDropsBelowABoxOfItsFontsHeight) {
    ComboBox& box = Add<ComboBox>(L"Combo2", {120, 960, 1095, 300});
    for (int n = 1; n <= 12; ++n)
        box.AddItem(std::to_wstring(n));
    box.SetTop(1440); // placed again by the run time
    RECT closed, dropped;
    GetWindowRect(box.hWnd(), &closed);
    // Gives the rectangle with the list dropped, without having to drop it. Both rectangles are in
    // pixels, unlike the twips used to place the box.
    SendMessageW(box.hWnd(), CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    EXPECT_LT(closed.bottom - closed.top, 40);
    EXPECT_GT(dropped.bottom - dropped.top, 100);
}

COMBOBOXINFO PartsOf(const ComboBox& box) {
    COMBOBOXINFO parts{};
    // GetComboBoxInfo fails unless the size is filled in first. The structure starts zeroed, so a
    // failed call leaves null handles for the callers to test.
    parts.cbSize = sizeof parts;
    GetComboBoxInfo(box.hWnd(), &parts);
    return parts;
}

// The box's text field as it paints itself into a bitmap of ours, the edit of an editable box over it.
std::vector<COLORREF> FieldPixels(const ComboBox& box) {
    RECT field;
    GetClientRect(box.hWnd(), &field);
    test::MemoryBitmap bitmap(field.right, field.bottom);
    SendMessageW(box.hWnd(), WM_PRINT, reinterpret_cast<WPARAM>(bitmap.dc()), PRF_CLIENT | PRF_ERASEBKGND);
    // An editable box has a child edit that paints its own area, so it is printed second, on top.
    // A pick-only list has no separate edit, and the box's own picture is enough.
    if (HWND edit = PartsOf(box).hwndItem; edit && edit != box.hWnd()) {
        RECT at;
        GetWindowRect(edit, &at);
        // A RECT is passed as two points, turning the edit's screen position into one relative to
        // the box.
        MapWindowPoints(nullptr, box.hWnd(), reinterpret_cast<POINT*>(&at), 2);
        // The edit paints from its own 0, 0; the shifted origin puts that where the edit sits
        // within the box.
        SetViewportOrgEx(bitmap.dc(), at.left, at.top, nullptr);
        SendMessageW(edit, WM_PRINT, reinterpret_cast<WPARAM>(bitmap.dc()), PRF_CLIENT | PRF_ERASEBKGND);
        // Set back so that the pixels are read from the bitmap's corner.
        SetViewportOrgEx(bitmap.dc(), 0, 0, nullptr);
    }
    return test::PixelsOf(bitmap.dc(), field.right, field.bottom);
}

// More than a quarter of the pixels must have exactly this colour: of 1000, at least 251. That
// leaves room for the text, the border and the arrow button, while a few stray pixels do not
// count.
bool Shows(const std::vector<COLORREF>& pixels, COLORREF colour) {
    return std::count(pixels.begin(), pixels.end(), colour) > static_cast<std::ptrdiff_t>(pixels.size() / 4);
}

// The back colour fills the text field of both kinds of box, and the dropped list; a disabled box
// keeps the system's grey.
TEST_F(ComboBoxTest, ItsBackColourFillsTheFieldAndTheListButNotADisabledBox) {
    constexpr COLORREF kGreen = 0x00C000;
    ComboBox& editable = Add<ComboBox>(L"Combo1", {120, 120, 1800, 300});
    ComboBox& list = Add<ComboBox>(L"Combo2", {120, 960, 1800, 300}, ComboBox::Kind::DropdownList);
    list.AddItem(L"关机");
    for (ComboBox* box : {&editable, &list}) {
        // The look before the colour is set proves that the green found afterwards comes from
        // SetBackColor.
        EXPECT_EQ(box->BackColor(), kWindowBackground);
        EXPECT_FALSE(Shows(FieldPixels(*box), kGreen));
        box->SetBackColor(kGreen);
        EXPECT_TRUE(Shows(FieldPixels(*box), kGreen)) << static_cast<int>(box->Style());
    }

    const COMBOBOXINFO parts = PartsOf(list);
    ASSERT_NE(parts.hwndList, nullptr);
    HDC dc = GetDC(parts.hwndList);
    // Sends the message a list box sends its owner before painting and inspects the brush that
    // comes back, so the list need not be dropped.
    const auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(list.hWnd(), WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(parts.hwndList)));
    LOGBRUSH described{};
    GetObjectW(brush, sizeof described, &described);
    EXPECT_EQ(described.lbColor, kGreen) << "the dropped list";
    ReleaseDC(parts.hwndList, dc);

    for (ComboBox* box : {&editable, &list}) {
        box->SetEnabled(false);
        EXPECT_FALSE(Shows(FieldPixels(*box), kGreen)) << static_cast<int>(box->Style());
    }
}

} // namespace
} // namespace tarvolin::forms
