/*
 * Builds the frame's system menu, carries out its commands and lets the program add, change and
 * remove entries behind the built-in ones. An entry is known by its index in the MnuSyst array,
 * not by its position: 0 to 8 are built in, added ones start at 9. BuildSysMnu has to run before
 * anything looks up a built-in item, since MnuSyst throws on a missing index. Each click arrives
 * in MnuSyst_Click, which acts on the built-in commands itself and reports added items through the
 * MenuItemSelected event.
 */
#include "controls/frame/frame_units.h"
#include "controls/frame/skin_frame.h"
#include "forms/error.h"
#include "forms/form.h"

namespace tarvolin::controls {

using frame::Tppx;
using frame::Tppy;
using frame::Whole;

namespace {

// Also the lowest index an added item can have; ModifyAddedMenu and FormMenuRemove silently ignore
// anything below it.
constexpr int kBuiltInItems = 9;
constexpr long kControlArrayElementMissing = 340;
constexpr LCTYPE kEnglishLanguageName = 0x1001; // LOCALE_SENGLANGUAGE

constexpr const wchar_t* kStoredCaptions[kBuiltInItems] = {
    L"还原", L"移动", L"大小", L"最小化", L"最大化", L"-", L"关闭(&C)        Alt+F4", L"-", L"总在最前面"};

// Slots 5 and 7 stand for the separators and stay empty, because SetMenuLanguage skips them.
struct CaptionTable {
    const wchar_t* slots[kBuiltInItems];
};
constexpr CaptionTable kChinese{
    {L"还原(&R)", L"移动(&M)", L"大小(&S)", L"最小化(&X)", L"最大化(&N)", L"", L"关闭(&C)", L"", L"总在最前面"}};
constexpr CaptionTable kSpanish{
    {L"Restaurar", L"Mover", L"Tamaño", L"Minimizar", L"Maximizar", L"", L"Cerrar", L"", L"Siempre Visible"}};

} // namespace

LocaleInfoQuery UserLocaleInfo() {
    return
        [](LCTYPE code, char* buffer, int length) { return GetLocaleInfoA(LOCALE_USER_DEFAULT, code, buffer, length); };
}

MenuPopup SystemMenuPopup() {
    return [](forms::Menu& menu, HWND owner, POINT at, const forms::MenuItem* defaultItem) {
        menu.Popup(owner, at, defaultItem);
    };
}

// The nine built-in items; Restore starts disabled, which is the normal state's set.
void SkinFrame::BuildSysMnu() {
    for (int i = 0; i < kBuiltInItems; ++i) {
        forms::MenuItem& item = SysMnu.Add(L"MnuSyst", kStoredCaptions[i], i);
        // The index is captured by value, so each handler keeps its own number after the loop has
        // moved on.
        item.Click.Connect([this, i] { MnuSyst_Click(i); });
    }
    MnuSyst(0).SetEnabled(false);
}

// Searches by index because removals make index and position differ. An index without an item
// throws instead of returning null.
forms::MenuItem& SkinFrame::MnuSyst(int index) const {
    if (forms::MenuItem* item = SysMnu.Find(L"MnuSyst", index)) return *item;
    throw forms::RuntimeError(kControlArrayElementMissing,
                              L"Control array element '" + std::to_wstring(index) + L"' doesn't exist");
}

// Returns an empty string when the locale query gives nothing.
std::wstring SkinFrame::GetInfo(LCTYPE code) const {
    std::wstring text;
    reporter_.Reporting(L"GetInfo", [&] {
        char buffer[256] = {};
        const int n = localeInfo_(code, buffer, 256);
        if (n <= 0) return;
        // The count includes the terminating null, so "Spanish" gives n = 8 and 7 bytes are
        // converted. The first call only measures, the second fills the resized text.
        const int wide = MultiByteToWideChar(CP_ACP, 0, buffer, n - 1, nullptr, 0);
        text.resize(static_cast<std::size_t>(wide));
        MultiByteToWideChar(CP_ACP, 0, buffer, n - 1, text.data(), wide);
    });
    return text;
}

void SkinFrame::SetMenuLanguage() {
    m_UserLanguage = GetInfo(kEnglishLanguageName);
    // Only the exact name "Spanish" selects the Spanish table; any other language, and the empty
    // text of a failed query, gets the Chinese one.
    const CaptionTable& table = m_UserLanguage == L"Spanish" ? kSpanish : kChinese;
    for (int slot : {0, 1, 2, 3, 4, 6, 8})
        m_MenuCaptions[static_cast<std::size_t>(slot)] = table.slots[slot];
}

void SkinFrame::MnuSyst_Click(int index) {
    forms::DispatchScope scope(*this); // Close unloads the host and the frame with it
    reporter_.Reporting(L"mnuSyst_Click", [&] {
        switch (index) {
        case 0:
        case 4:
            // Restore and Maximize make the same call as a release on caption button 1, which is
            // not told which item was chosen.
            FrameWindowState(false);
            return;
        case 1:
        case 2:
            // Set before the call, which reads it to choose the pointer's height.
            m_MenuMoveMode = index == 1;
            StartMenuMoveSize();
            return;
        case 3:
            MinimizeHost();
            return;
        case 6:
            CloseHost();
            return; // no FrameCloseClick from the menu
        case 8:
            SetAlwaysOnTop(!MnuSyst(8).Checked());
            return;
        default: {
            // The caption is copied before the event, so the handler gets the text as it was at
            // the click. The index is passed in the 16-bit form that ModifyAddedMenu and
            // FormMenuRemove take.
            std::int16_t item = static_cast<std::int16_t>(index);
            std::wstring caption = MnuSyst(index).Caption();
            RaiseEvent(MenuItemSelected, item, caption);
            return;
        }
        }
    });
}

// Move puts the pointer in the middle of the bar, Size in the middle of the window; the capture holds
// until the next press, which a drag in the bar then turns into a move.
void SkinFrame::StartMenuMoveSize() {
    const forms::Form* host = HostForm();
    if (!host) return;
    SetCapture(hWnd());
    // The host measures in twips, the pointer in screen pixels: at 15 twips per pixel, Left 1500
    // and Width 6000 give (1500 + 3000) / 15 = 300. The 240 twips used for Move are then 16 pixels
    // below the top.
    const long x = Whole((host->Left() + host->Width() / 2) / Tppx());
    const long y = Whole((host->Top() + (m_MenuMoveMode ? 240 : host->Height() / 2)) / Tppy());
    POINT now{};
    GetCursorPos(&now);
    SetCursorPos(x, now.y);
    SetCursorPos(x, y);
    // Set before ShownPointer, which tests it first. The cursor is set directly because Windows
    // sends no WM_SETCURSOR while the mouse is captured.
    m_SizeAllPointer = true;
    SetCursor(ShownPointer());
}

void SkinFrame::FormMenuAdd(const std::wstring& strMenuCaption, bool blnAddSeparator, bool blnEnabled, bool blnChecked,
                            bool blnVisible) {
    reporter_.Reporting(L"FormMenuAdd", [&] {
        // behind the highest index, which stays free of gaps left by removed items
        const auto addItem = [&]() -> forms::MenuItem& {
            // With 9, 10 and 11 added and 10 removed, the next item gets 12. Removing the highest
            // item frees its index for reuse, so an ID kept by the program can later name another
            // item.
            int n = 0;
            for (int i = 0; i < SysMnu.Count(); ++i)
                n = std::max(n, SysMnu.Item(i).Index() + 1);
            forms::MenuItem& item = SysMnu.Add(L"MnuSyst", L"", n);
            item.Click.Connect([this, n] { MnuSyst_Click(n); });
            return item;
        };
        forms::MenuItem* item = &addItem();
        // The separator takes an index of its own: the first item added with one becomes 10, its
        // separator 9.
        if (blnAddSeparator) {
            item->SetCaption(L"-");
            item = &addItem();
        }
        item->SetCaption(strMenuCaption);
        item->SetEnabled(blnEnabled);
        item->SetChecked(blnChecked);
        item->SetVisible(blnVisible);
    });
}

void SkinFrame::ModifyAddedMenu(std::int16_t intMenuID, const std::wstring& strMenuCaption, bool blnEnabled,
                                bool blnChecked, bool blnVisible) {
    reporter_.Reporting(L"ModifyAddedMenu", [&] {
        if (intMenuID < kBuiltInItems) return;
        forms::MenuItem& item = MnuSyst(intMenuID);
        // An empty caption keeps the present one, while the three flags below are written every
        // time.
        if (!strMenuCaption.empty()) item.SetCaption(strMenuCaption);
        item.SetEnabled(blnEnabled);
        item.SetChecked(blnChecked);
        item.SetVisible(blnVisible);
    });
}

// The last added item takes the separator just before it along.
void SkinFrame::FormMenuRemove(std::int16_t intMenuID) {
    reporter_.Reporting(L"FormMenuRemove", [&] {
        if (intMenuID < kBuiltInItems) return;
        SysMnu.Remove(MnuSyst(intMenuID));
        // Any higher index left means this was not the last item, and its separator stays. With
        // separator 9 and item 10, removing 10 takes 9 along unless an 11 exists.
        for (int i = 0; i < SysMnu.Count(); ++i)
            if (SysMnu.Item(i).Index() > intMenuID) return;
        forms::MenuItem* before = SysMnu.Find(L"MnuSyst", intMenuID - 1);
        if (before && before->Index() >= kBuiltInItems && before->IsSeparator()) SysMnu.Remove(*before);
    });
}

// Built-in items can be read too, unlike in ModifyAddedMenu. An unknown PropertyID leaves the
// value as it was constructed.
MenuItemValue SkinFrame::GetMenuItemValue(std::int16_t iMenuID, long PropertyID) {
    MenuItemValue value;
    reporter_.Reporting(L"GetMenuItemValue", [&] {
        const forms::MenuItem& item = MnuSyst(iMenuID);
        switch (PropertyID) {
        case 0:
            value = item.Caption();
            return;
        case 1:
            value = item.Enabled();
            return;
        case 2:
            value = item.Checked();
            return;
        case 3:
            value = item.Visible();
            return;
        default:
            return;
        }
    });
    return value;
}

void SkinFrame::SetFrameMenuCaption(long BtnID, const std::wstring& strCaption) {
    reporter_.Reporting(L"SetFrameMenuCaption", [&] {
        if (strCaption.empty()) return;
        switch (BtnID) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 6:
        case 8:
            break;
        default:
            return;
        }
        // The switch has let through only slots that have a caption, so the narrowing and the
        // array index stay in range.
        const int slot = static_cast<int>(BtnID);
        m_MenuCaptions[static_cast<std::size_t>(slot)] = strCaption;
        // Only the menu item gets the tail; the stored caption and the tool tip keep the bare
        // text.
        MnuSyst(slot).SetCaption(slot == 6 ? strCaption + kCloseKeyTail : strCaption);
        if (slot == 6) m_CaptionBtns[0].ToolTip = strCaption;
        if (slot == 3) m_CaptionBtns[2].ToolTip = strCaption;
    });
}

// The check mark shows what the window became, not what was asked.
void SkinFrame::SetAlwaysOnTop(bool blnValue) {
    const forms::Form* host = HostForm();
    if (!host) return;
    // The flags make Windows ignore the zero position and size, but they also show a hidden host.
    SetWindowPos(host->hWnd(), blnValue ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
    MnuSyst(8).SetChecked((GetWindowLongPtrW(host->hWnd(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0);
}

} // namespace tarvolin::controls
