/*
 * Keeps a control's place, visibility and other settings in fields that hold with or without a
 * window, and carries changes over to the window when there is one. SetRect is the path for moves
 * by code: it stores the twips, places the window, then calls RectChanged. Moves by other means
 * arrive the opposite way, through HandleMessage, which turns pixels back into twips; placing_
 * keeps the two paths apart. Focus, tool tips and aligned layout go through form_, which is null
 * until a form adopts the control.
 */
#include "forms/control.h"

#include "forms/form.h"

namespace tarvolin::forms {

std::vector<Control*> ControlContainer::ContainedControls() const {
    std::vector<Control*> inside;
    // A container that has no form yet gives an empty list.
    if (Form* form = ContainerForm()) {
        for (Control* control : form->Controls())
            if (control->Container() == this) inside.push_back(control);
    }
    return inside;
}

Control::~Control() { DestroyHandle(); }

void Control::SetContainer(ControlContainer& container) {
    if (&container == container_) return;
    container_ = &container;
    // Without a window only the pointer changes; the form asks the container for the parent when
    // it makes the window.
    if (hWnd() && container.ContainerWindow()) {
        SetParent(hWnd(), container.ContainerWindow());
        Stack(true);  // the newest of its new siblings
        PlaceWindow();
    }
}

void Control::SetLeft(double twips) { SetRect({twips, rect_.top, rect_.width, rect_.height}); }
void Control::SetTop(double twips) { SetRect({rect_.left, twips, rect_.width, rect_.height}); }
void Control::SetWidth(double twips) { SetRect({rect_.left, rect_.top, twips, rect_.height}); }
void Control::SetHeight(double twips) { SetRect({rect_.left, rect_.top, rect_.width, twips}); }

void Control::Move(double left, std::optional<double> top, std::optional<double> width, std::optional<double> height) {
    SetRect({left, top.value_or(rect_.top), width.value_or(rect_.width), height.value_or(rect_.height)});
}

void Control::SetRect(const TwipsRect& twips) {
    // An unchanged rectangle ends here, so a RectChanged handler that sets the same place again
    // does not recurse.
    if (twips == rect_) return;
    rect_ = twips;
    PlaceWindow();
    RectChanged();
}

void Control::PlaceWindow() {
    if (!hWnd()) return;
    const RECT pixels = PixelRect();
    // SetWindowPos sends WM_WINDOWPOSCHANGED before it returns. With the flag up HandleMessage
    // leaves rect_ alone, so the twips stay as set even if the window takes another size.
    placing_ = true;
    SetWindowPos(hWnd(), nullptr, pixels.left, pixels.top, pixels.right - pixels.left, pixels.bottom - pixels.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    placing_ = false;
}

void Control::SetAlign(Align align) {
    align_ = align;
    // Going back to Align::None restores no earlier rectangle; the control stays where the last
    // layout put it.
    if (form_) form_->LayoutAligned();
}

void Control::SetVisible(bool visible) {
    visible_ = visible;
    if (hWnd()) {
        // the system would hand the focus to the parent window, which may be a frame that takes no keys
        if (!visible && form_) form_->FocusAwayFrom(hWnd());
        ShowWindow(hWnd(), visible ? SW_SHOWNA : SW_HIDE);
    }
    // Called without a window too, since a windowless control has only this call to act on.
    VisibleChanged();
}

void Control::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (hWnd()) {
        // the system takes the focus from a window it disables and gives it to none, which leaves the keys
        // with nothing to act on
        if (!enabled && form_) form_->FocusAwayFrom(hWnd());
        EnableWindow(hWnd(), enabled);
    }
    EnabledChanged();
}

void Control::SetTabStop(bool tabStop) {
    tabStop_ = tabStop;
    if (!hWnd()) return;
    LONG_PTR style = GetWindowLongPtrW(hWnd(), GWL_STYLE);
    style = tabStop ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
    SetWindowLongPtrW(hWnd(), GWL_STYLE, style);
}

void Control::SetToolTipText(std::wstring text) {
    toolTipText_ = std::move(text);
    if (form_) form_->UpdateToolTip(*this);
}

void Control::ZOrder(int position) { Stack(position == 0); }

void Control::Stack(bool onTop) {
    if (!hWnd()) return;
    HWND place = onTop ? HWND_TOP : HWND_BOTTOM;
    // True in two cases: a lightweight control going up and a windowed one going down. Both end at
    // the border between the layers; the other two cases use the plain top or bottom.
    if (onTop == Lightweight()) {
        // the top of the lightweight layer, or the bottom of the windowed one: just under the lowest
        // windowed sibling (windows not of ours count as windowed)
        place = HWND_TOP;
        for (HWND sibling = GetWindow(GetParent(hWnd()), GW_CHILD); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
            if (sibling == hWnd()) continue;
            const auto* control = dynamic_cast<const Control*>(Window::FromHandle(sibling));
            // The walk runs from top to bottom, so the last match is the lowest windowed sibling.
            // With windowed A and B above a label, place ends as B and the window goes just under
            // B; with no windowed sibling it stays HWND_TOP.
            if (!control || !control->Lightweight()) place = sibling;
        }
    }
    SetWindowPos(hWnd(), place, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Control::SetFocus() {
    if (hWnd()) ::SetFocus(hWnd());
}

void Control::Refresh() {
    if (hWnd()) RedrawWindow(hWnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void Control::CreateWindowIn(HWND, const RECT&) {}

void Control::RecreateWindow() {
    HWND parent = hWnd() ? GetParent(hWnd()) : nullptr;
    if (!parent) return;
    // Has to be read before DestroyHandle, as the old window's place among its siblings is lost
    // with it.
    HWND above = GetWindow(hWnd(), GW_HWNDPREV);  // null when it lies on top
    DestroyHandle();
    CreateWindowIn(parent, PixelRect());
    // The default CreateWindowIn makes no window, and then there is nothing to stack.
    if (!hWnd()) return;
    SetWindowPos(hWnd(), above ? above : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (form_) form_->UpdateToolTip(*this);
}

void Control::ReadProperties(const PropertyBag&) {}

void Control::WriteProperties(PropertyBag&) const {}

// Writes the fields directly instead of using the setters: the form calls this before the window
// exists, and ChildStyle turns the values into style bits at creation.
void Control::ReadExtender(const PropertyBag& settings) {
    // a missing key keeps the kind's own default (a label is no tab stop)
    visible_ = settings.ReadBoolean(L"Visible", visible_);
    enabled_ = settings.ReadBoolean(L"Enabled", enabled_);
    tabStop_ = settings.ReadBoolean(L"TabStop", tabStop_);
    toolTipText_ = settings.ReadString(L"ToolTipText", L"");
    tag_ = settings.ReadString(L"Tag", L"");
    // A number outside 0 to 4 matches no case in Form::LayoutAligned and so acts like None.
    align_ = static_cast<Align>(settings.ReadLong(L"Align", 0));
}

void Control::AccessKeyPressed(int&) {}

DWORD Control::ChildStyle() const {
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
    if (visible_) style |= WS_VISIBLE;
    if (!enabled_) style |= WS_DISABLED;
    if (tabStop_) style |= WS_TABSTOP;
    return style;
}

void Control::FocusMayHaveLeftSight() {
    if (form_) form_->CheckFocusInSightLater();
}

LRESULT Control::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_SETFOCUS || msg == WM_WINDOWPOSCHANGED) FocusMayHaveLeftSight();
    // The range covers mouse moves and the left, right and middle buttons; wheel messages lie
    // above it.
    if (msg >= WM_MOUSEFIRST && msg <= WM_MBUTTONDBLCLK && form_ && !toolTipText_.empty())
        form_->RelayToolTip(hWnd(), msg, wParam, lParam);
    if (msg == WM_WINDOWPOSCHANGED && !placing_) {
        // moved by other means (SetWindowPos from a control, the system): twips follow the pixels
        const auto& pos = *reinterpret_cast<const WINDOWPOS*>(lParam);
        // With both flags set only the stacking order or visibility changed, and the rectangle
        // needs no look.
        if (!(pos.flags & SWP_NOMOVE) || !(pos.flags & SWP_NOSIZE)) {
            RECT now;
            GetWindowRect(hWnd(), &now);
            // Treats the RECT as its two corner points and maps them from the screen to the
            // parent's client area, where PixelRect counts.
            MapWindowPoints(HWND_DESKTOP, GetParent(hWnd()), reinterpret_cast<POINT*>(&now), 2);
            const RECT expected = PixelRect();
            // Compared in pixels because twips are finer: at 15 twips a pixel, a Left of 100 is no
            // whole pixel, and reading it back each time would alter the stored value though
            // nothing moved.
            if (!EqualRect(&now, &expected)) {
                rect_ = TwipsFromPixels(now);
                RectChanged();
            }
        }
    }
    return DefaultProc(msg, wParam, lParam);
}

} // namespace tarvolin::forms
