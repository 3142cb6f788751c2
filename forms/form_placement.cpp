/*
 * Turns the form's stored properties into window styles, a position and a show state, and reads
 * the window's own changes back. rect_, held in twips, is the placement that counts: the position
 * setters write it through Move, PlaceWindow rounds it to pixels, and SyncRectFromWindow replaces
 * it only when the window stands somewhere else. The style setters store a flag and call
 * ApplyStyles. Without a window both paths just keep the stored value, so properties can be set
 * early.
 */
#include "forms/form.h"

#include "forms/units.h"

namespace tarvolin::forms {

DWORD Form::WindowStyle() const {
    DWORD style = WS_CLIPCHILDREN;
    if (minButton_) style |= WS_MINIMIZEBOX;
    if (maxButton_) style |= WS_MAXIMIZEBOX;
    switch (borderStyle_) {
    case BorderStyle::None: style |= WS_POPUP; break;
    case BorderStyle::FixedSingle: style |= WS_CAPTION; break;
    case BorderStyle::Sizable: style |= WS_CAPTION | WS_THICKFRAME; break;
    // This case has to come after the two button flags are added, because it takes them off again:
    // a fixed dialog shows neither box even when minButton_ and maxButton_ are true.
    case BorderStyle::FixedDialog: style = (style & ~(WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) | WS_CAPTION; break;
    }
    // The system menu sits in the caption, which a borderless form does not have.
    if (controlBox_ && borderStyle_ != BorderStyle::None) style |= WS_SYSMENU;
    return style;
}

DWORD Form::WindowExStyle() const {
    DWORD exStyle = WS_EX_CONTROLPARENT;
    if (borderStyle_ == BorderStyle::FixedDialog) exStyle |= WS_EX_DLGMODALFRAME;
    exStyle |= showInTaskbar_ ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW;
    return exStyle;
}

void Form::ApplyStyles() {
    if (!hWnd()) return;
    // These four bits are the window's present state, not a property, so WindowStyle() never
    // produces them. Writing its result alone would mark a window on screen as hidden, or a
    // disabled one as enabled.
    const LONG_PTR kept = GetWindowLongPtrW(hWnd(), GWL_STYLE) & (WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE);
    SetWindowLongPtrW(hWnd(), GWL_STYLE, static_cast<LONG_PTR>(WindowStyle()) | kept);
    SetWindowLongPtrW(hWnd(), GWL_EXSTYLE, static_cast<LONG_PTR>(WindowExStyle()));
    // Windows keeps the old frame measurements after a style change until SWP_FRAMECHANGED makes
    // it work them out again. The zeros are ignored because of the no-move and no-size flags.
    SetWindowPos(hWnd(), nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::SetBorderStyle(BorderStyle style) {
    borderStyle_ = style;
    ApplyStyles();
}
void Form::SetMaxButton(bool shown) {
    maxButton_ = shown;
    ApplyStyles();
}
void Form::SetMinButton(bool shown) {
    minButton_ = shown;
    ApplyStyles();
}
void Form::SetControlBox(bool shown) {
    controlBox_ = shown;
    ApplyStyles();
}
void Form::SetShowInTaskbar(bool shown) {
    showInTaskbar_ = shown;
    ApplyStyles();
}

void Form::SetLeft(double twips) { Move(twips); }
void Form::SetTop(double twips) { Move(rect_.left, twips); }
void Form::SetWidth(double twips) { Move(rect_.left, rect_.top, twips); }
void Form::SetHeight(double twips) { Move(rect_.left, rect_.top, rect_.width, twips); }

void Form::Move(double left, std::optional<double> top, std::optional<double> width, std::optional<double> height) {
    rect_ = {left, top.value_or(rect_.top), width.value_or(rect_.width), height.value_or(rect_.height)};
    PlaceWindow();
}

void Form::PlaceWindow() {
    // Moving a minimised or maximised window would spoil that state, so only rect_ takes the new
    // values then.
    if (!hWnd() || IsIconic(hWnd()) || IsZoomed(hWnd())) return;
    const RECT pixels = forms::PixelRect(rect_);
    // SetWindowPos sends its move and size messages before it returns. The flag makes
    // SyncRectFromWindow ignore them, so that rounded pixels do not overwrite the exact twips.
    placing_ = true;
    SetWindowPos(hWnd(), nullptr, pixels.left, pixels.top, pixels.right - pixels.left, pixels.bottom - pixels.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    placing_ = false;
}

void Form::SyncRectFromWindow() {
    if (placing_ || !hWnd() || IsIconic(hWnd())) return;
    RECT now;
    GetWindowRect(hWnd(), &now);
    const RECT expected = forms::PixelRect(rect_);
    // Converting back loses precision: at 15 twips a pixel, a width of 10000 becomes 667 pixels,
    // which reads back as 10005. While the pixels still match, rect_ therefore keeps its 10000.
    if (!EqualRect(&now, &expected)) rect_ = TwipsFromPixels(now);
}

TwipsRect Form::ClientTwips() const {
    RECT client{};
    if (hWnd()) {
        GetClientRect(hWnd(), &client);
        return TwipsFromPixels(client);
    }
    // Growing an empty rectangle by the frame leaves just the frame's own size. If that is 16
    // pixels across, at 15 twips a pixel, a form 6000 twips wide has 6000 - 240 = 5760 inside.
    RECT frame{};
    AdjustWindowRectEx(&frame, WindowStyle(), FALSE, WindowExStyle());
    const TwipsRect border = TwipsFromPixels(frame);
    return {0, 0, rect_.width - border.width, rect_.height - border.height};
}

double Form::ScaleWidth() const {
    return ClientTwips().width;
}

double Form::ScaleHeight() const {
    return ClientTwips().height;
}

WindowState Form::GetWindowState() const {
    // Until the form is visible the stored state is the one wanted at showing; afterwards the
    // window is asked, since the user can change it too.
    if (!Visible()) return windowState_;
    if (IsIconic(hWnd())) return WindowState::Minimized;
    if (IsZoomed(hWnd())) return WindowState::Maximized;
    return WindowState::Normal;
}

void Form::SetWindowState(WindowState state) {
    windowState_ = state;
    if (!Visible()) return;  // applied when shown
    // a window held disabled takes no activation (a maximised one is restored only by a restore, which does)
    const bool held = !IsWindowEnabled(hWnd());
    ShowWindow(hWnd(), state == WindowState::Minimized   ? (held ? SW_SHOWMINNOACTIVE : SW_MINIMIZE)
                       : state == WindowState::Maximized ? SW_MAXIMIZE
                       : held && !IsZoomed(hWnd())       ? SW_SHOWNOACTIVATE
                                                         : SW_RESTORE);
}

void Form::ApplyStartUpPosition(HWND owner) {
    RECT area{};
    if (startUpPosition_ == StartUpPosition::CenterScreen) {
        area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    } else if (startUpPosition_ == StartUpPosition::CenterOwner) {
        // over an owner the user cannot see (none, hidden, not yet placed) the window would be lost
        if (owner && IsWindowVisible(owner) && !IsIconic(owner))
            GetWindowRect(owner, &area);
        else
            SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    } else {
        return;
    }
    const TwipsRect twips = TwipsFromPixels(area);
    // On a screen 28800 twips wide, a form of 6000 gets left (28800 - 6000) / 2 = 11400. A form
    // larger than the area hangs over both sides equally.
    Move(twips.left + (twips.width - rect_.width) / 2, twips.top + (twips.height - rect_.height) / 2);
}

} // namespace tarvolin::forms
