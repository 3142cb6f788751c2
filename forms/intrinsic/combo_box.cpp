/*
 * Runs a combo box on two sets of data: items_, listIndex_ and text_ in the object, and the system
 * control once it exists. Changes go to both, and CreateWindowIn fills a new window from the
 * stored ones. The user's own choices and typing reach just the window, so ListIndex and Text ask
 * it when it is there. List positions must stay the same on both sides, because an index is passed
 * to either unchanged.
 */
#include "forms/intrinsic/combo_box.h"

#include <algorithm>

#include "forms/error.h"
#include "forms/intrinsic/saved_lists.h"

namespace tarvolin::forms {

namespace {

constexpr int kDropDownHeight = 200; // pixels of list below the box
constexpr long kInvalidArrayIndex = 381;
constexpr long kTextReadOnly = 383;

} // namespace

void ComboBox::CheckIndex(int index, int last) const {
    // -1 is allowed and means that nothing is selected.
    if (index < -1 || index > last) throw RuntimeError(kInvalidArrayIndex, L"Invalid property array index");
}

void ComboBox::AddItem(const std::wstring& text, int index) {
    // An index equal to ListCount() is valid and appends, just as -1 does: with 3 items, 0 to 3
    // are accepted.
    if (index != -1 && (index < 0 || index > ListCount()))
        throw RuntimeError(kInvalidProcedureCall, RuntimeError::StandardDescription(kInvalidProcedureCall));
    if (index == -1) index = ListCount();
    items_.insert(items_.begin() + index, text);
    // CB_INSERTSTRING puts the text exactly at the index and never sorts, which keeps the window
    // in step with items_.
    if (hWnd()) SendMessageW(hWnd(), CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text.c_str()));
}

void ComboBox::RemoveItem(int index) {
    if (index < 0 || index >= ListCount())
        throw RuntimeError(kInvalidProcedureCall, RuntimeError::StandardDescription(kInvalidProcedureCall));
    items_.erase(items_.begin() + index);
    if (hWnd()) SendMessageW(hWnd(), CB_DELETESTRING, index, 0);
    // The stored selection follows its item: with 3 selected, removing 1 leaves 2, removing 3
    // leaves -1, and removing 5 changes nothing.
    if (listIndex_ == index) listIndex_ = -1;
    else if (listIndex_ > index) --listIndex_;
}

void ComboBox::Clear() {
    items_.clear();
    listIndex_ = -1;
    if (kind_ == Kind::DropdownCombo) text_.clear();
    if (hWnd()) SendMessageW(hWnd(), CB_RESETCONTENT, 0, 0);
}

const std::wstring& ComboBox::List(int index) const {
    if (index < 0 || index >= ListCount()) throw RuntimeError(kInvalidArrayIndex, L"Invalid property array index");
    return items_[index];
}

int ComboBox::ListIndex() const {
    if (!hWnd()) return listIndex_;
    // With nothing selected the box answers CB_ERR, which is -1, the same value listIndex_ uses.
    return static_cast<int>(SendMessageW(hWnd(), CB_GETCURSEL, 0, 0));
}

void ComboBox::SetListIndex(int index) {
    CheckIndex(index, ListCount() - 1);
    listIndex_ = index;
    // Keeps Text() in agreement with the selection while there is no window to ask.
    text_ = index >= 0 ? items_[index] : std::wstring();
    if (hWnd()) SendMessageW(hWnd(), CB_SETCURSEL, index, 0);
}

std::wstring ComboBox::Text() const {
    if (!hWnd()) return text_;
    // One extra character makes room for the terminator; the resize then cuts the string to what
    // was really copied.
    std::wstring text(GetWindowTextLengthW(hWnd()) + 1, L'\0');
    text.resize(GetWindowTextW(hWnd(), text.data(), static_cast<int>(text.size())));
    return text;
}

void ComboBox::SetText(const std::wstring& text) {
    if (kind_ == Kind::DropdownList) {
        // A drop-down list can show only its own items, so setting its text means selecting the
        // first item that matches exactly, case included.
        auto found = std::find(items_.begin(), items_.end(), text);
        if (found == items_.end()) throw RuntimeError(kTextReadOnly, L"'Text' property is read-only");
        SetListIndex(static_cast<int>(found - items_.begin()));
        return;
    }
    text_ = text;
    if (!hWnd()) return;
    SetWindowTextW(hWnd(), text.c_str());
}

void ComboBox::SetFont(FontDescription font) {
    font_.Set(std::move(font));
    if (hWnd()) SendMessageW(hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
}

void ComboBox::SetBackColor(OleColor color) {
    back_.SetColor(color);
    // The edit field is a child window, so a plain invalidation of the box would leave it in the
    // old colour.
    if (hWnd()) RedrawWindow(hWnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

bool ComboBox::AnswerColours(UINT msg, WPARAM wParam, LRESULT& result) {
    if (msg != WM_CTLCOLOREDIT && msg != WM_CTLCOLORLISTBOX) return false;
    HDC dc = reinterpret_cast<HDC>(wParam);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, back_.Rgb());
    result = reinterpret_cast<LRESULT>(back_.Brush());
    return true;
}

void ComboBox::CreateWindowIn(HWND parent, const RECT& pixels) {
    DWORD style =
        ChildStyle() | WS_VSCROLL | (kind_ == Kind::DropdownList ? CBS_DROPDOWNLIST : CBS_DROPDOWN | CBS_AUTOHSCROLL);
    // For a drop-down box the height given at creation includes the opened list. Without the extra
    // pixels there would be little or no room for it to open.
    RECT dropped = pixels;
    dropped.bottom += kDropDownHeight;
    CreateSystemHandle(0, L"COMBOBOX", nullptr, style, dropped, parent);
    if (!hWnd()) return;
    SendMessageW(hWnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    // The style has no CBS_SORT, so the items keep the order, and with it the indexes, of items_.
    for (const auto& item : items_)
        SendMessageW(hWnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    // Has to follow the filling, as an index means nothing in an empty list. A selection also sets
    // the visible text, so the stored text is needed just when there is none.
    if (listIndex_ >= 0)
        SendMessageW(hWnd(), CB_SETCURSEL, listIndex_, 0);
    else if (kind_ == Kind::DropdownCombo)
        SetWindowTextW(hWnd(), text_.c_str());
}

LRESULT ComboBox::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    // an editable box's edit and every box's dropped list ask the box itself
    if (LRESULT result = 0; AnswerColours(msg, wParam, result)) return result;
    // the window's height is that of the dropped list, the box itself takes its font's height: the
    // run time's placement (at the control's own pixel height) gets the list added
    if (msg == WM_WINDOWPOSCHANGING) {
        auto& pos = *reinterpret_cast<WINDOWPOS*>(lParam);
        const RECT placed = PixelRect();
        // A control 21 pixels high asks for 21 and gets 221. A height that already includes the
        // list, such as 221, does not match and is not enlarged twice.
        if (!(pos.flags & SWP_NOSIZE) && pos.cy == placed.bottom - placed.top) pos.cy += kDropDownHeight;
    }
    return Control::HandleMessage(msg, wParam, lParam);
}

// A drop-down list paints its own text field and asks the box's container for its colours.
bool ComboBox::HandleReflected(UINT msg, WPARAM wParam, LPARAM, LRESULT& result) {
    return AnswerColours(msg, wParam, result);
}

void ComboBox::ReadProperties(const PropertyBag& settings) {
    const auto kind = static_cast<Kind>(settings.ReadInteger(L"Style", 0));
    // Checked before anything is changed, so an unknown style leaves the box as it was.
    if (kind != Kind::DropdownCombo && kind != Kind::DropdownList)
        throw RuntimeError(kInvalidPropertyValue, RuntimeError::StandardDescription(kInvalidPropertyValue), L"Style");
    SetFont(settings.ReadFont(L"Font", ControlFont::Default()));
    SetBackColor(settings.ReadColor(L"BackColor", kWindowBackground));
    // Old items go before the window is remade; otherwise CreateWindowIn would copy them into the
    // new one. kind_ is set before that as well, because the window style is chosen from it.
    Clear();
    if (kind != kind_) {
        // the style belongs to the window: make it again
        kind_ = kind;
        RecreateWindow();
    }
    // The items must be in place before the text is set, since a drop-down list looks its text up
    // among them.
    for (const std::wstring& item : ReadTextList(settings, L"List"))
        AddItem(item);
    const std::wstring text = settings.ReadString(L"Text", L"");
    // An empty text on a drop-down list means no selection. Passing it to SetText would raise the
    // read-only error unless an item were empty too.
    if (kind_ == Kind::DropdownCombo || !text.empty()) SetText(text);
}

} // namespace tarvolin::forms
