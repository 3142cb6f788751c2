/*
 * Joins the strip's logic to a control on a form. Events from the run time arrive in the overrides
 * and go on to strip_, which reaches back to the window, surface and host through Site. Form
 * controls cross that border wrapped in Placed, so the strip can move them without knowing their
 * type. Settings pass through the base class first and then the strip, on reading and writing
 * alike.
 */
#include "controls/tabstrip/tab_strip_control.h"

#include "forms/control_kinds.h"
#include "forms/form.h"

namespace tarvolin::controls {

TabStripControl::TabStripControl() {
    SetControlContainer(true);
}

void TabStripControl::AddControl(forms::Control& ctrl, double lLeft, double lTop, double lWidth, double lHeight,
                                 long lTabIndex) {
    // This wrapper ends with the call, so the strip must not keep a pointer to it.
    Placed placed(ctrl);
    strip_.AddControl(placed, lLeft, lTop, lWidth, lHeight, lTabIndex);
}

void TabStripControl::InitProperties() {
    strip_.UserControl_InitProperties();
}

void TabStripControl::ReadProperties(const forms::PropertyBag& settings) {
    UserControl::ReadProperties(settings);
    strip_.UserControl_ReadProperties(settings);
}

void TabStripControl::WriteProperties(forms::PropertyBag& settings) const {
    UserControl::WriteProperties(settings);
    strip_.UserControl_WriteProperties(settings);
}

void TabStripControl::Terminate() {
    strip_.UserControl_Terminate();
}

void TabStripControl::OnShow() {
    strip_.UserControl_Show();
}

void TabStripControl::OnAccessKeyPress(int& keyAscii) {
    strip_.UserControl_AccessKeyPress(keyAscii);
}

void TabStripControl::OnMouseDown(int button, int shift, float x, float y) {
    strip_.UserControl_MouseDown(button, shift, x, y);
}

void TabStripControl::OnMouseMove(int button, int shift, float x, float y) {
    strip_.UserControl_MouseMove(button, shift, x, y);
}

void TabStripControl::OnMouseUp(int button, int shift, float x, float y) {
    strip_.UserControl_MouseUp(button, shift, x, y);
}

void TabStripControl::OnClick() {
    strip_.UserControl_Click();
}

void TabStripControl::OnDblClick() {
    strip_.UserControl_DblClick();
}

void TabStripControl::OnKeyDown(int& keyCode, int& shift) {
    strip_.UserControl_KeyDown(keyCode, shift);
}

void TabStripControl::OnKeyUp(int& keyCode, int& shift) {
    strip_.UserControl_KeyUp(keyCode, shift);
}

void TabStripControl::OnKeyPress(int& keyAscii) {
    strip_.UserControl_KeyPress(keyAscii);
}

void TabStripControl::OnGotFocus() {
    strip_.UserControl_GotFocus();
}

void TabStripControl::OnLostFocus() {
    strip_.UserControl_LostFocus();
}

HWND TabStripControl::Site::HostWindow() const {
    if (const forms::Form* form = owner_.HostForm()) return form->hWnd();
    // Without a form, the top-level window above the strip stands in; null while the strip has no
    // window.
    return owner_.hWnd() ? GetAncestor(owner_.hWnd(), GA_ROOT) : nullptr;
}

void TabStripControl::Site::Dispatch(const std::function<void()>& body) {
    // As a local, the scope outlasts body even when body throws.
    forms::DispatchScope scope(owner_);
    body();
}

std::vector<tabstrip::ContainedControl*> TabStripControl::Site::ContainedControls() {
    placed_.clear();
    for (forms::Control* control : owner_.ContainedControls())
        placed_.emplace_back(*control);
    // Pointers are taken in a second pass, since placed_ may move its elements while it grows:
    // adding a third could leave pointers to the first two dangling.
    std::vector<tabstrip::ContainedControl*> all;
    for (Placed& placed : placed_)
        all.push_back(&placed);
    return all;
}

void TabStripControl::Site::Adopt(tabstrip::ContainedControl& control) {
    // A wrapper of another type is ignored.
    if (auto* placed = dynamic_cast<Placed*>(&control)) placed->Target().SetContainer(owner_);
}

forms::FontDescription TabStripControl::Site::AmbientFont() const {
    const forms::FontRef font = owner_.GetAmbient().font;
    return font ? font->Description() : forms::FontDescription{};
}

// WM_SETREDRAW rather than LockWindowUpdate, which only one window of the system may hold.
void TabStripControl::Site::SuspendDrawing(bool suspend) {
    const HWND window = owner_.hWnd();
    if (suspend) {
        // Calls nest, and only the outermost pair sends messages: two suspends and two resumes
        // count 1, 2, 1, 0. A hidden window is skipped because WM_SETREDRAW with TRUE would make
        // it visible.
        if (suspended_++ == 0 && window && IsWindowVisible(window)) {
            SendMessageW(window, WM_SETREDRAW, FALSE, 0);
            redrawOff_ = true;
        }
        return;
    }
    if (--suspended_ == 0 && redrawOff_) {
        redrawOff_ = false;
        // The window may have been destroyed during the batch.
        if (!IsWindow(window)) return;
        SendMessageW(window, WM_SETREDRAW, TRUE, 0);
        // Nothing painted while redraw was off, so the frame and children are invalidated too.
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    }
}

void RegisterTabStrip() {
    forms::RegisterControlKind<TabStripControl>(L"TabStrip");
}

} // namespace tarvolin::controls
