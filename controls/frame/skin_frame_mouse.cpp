#include "controls/frame/frame_units.h"
#include "controls/frame/skin_frame.h"
#include "forms/form.h"
#include "forms/intrinsic/picture_box.h"

namespace tarvolin::controls {

using frame::Tppx;
using frame::Tppy;
using frame::Whole;

namespace {

constexpr int kLeftButton = 1, kRightButton = 2;
// The grips' pointer shapes, which are also the resize modes.
constexpr int kDefaultPointer = 0, kNorthSouth = 7, kCorner = 8, kWestEast = 9;

} // namespace

LRESULT SkinFrame::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT && (m_HandPointer || m_SizeAllPointer)) {
            SetCursor(ShownPointer());
            return TRUE;
        }
        break;
    case WM_CAPTURECHANGED:
        // the system took the mouse away (a menu, a box, a switch of windows): that press gets no release
        // here, and the next press no longer comes here to end the menu's Move or Size
        if (!releasing_) {
            m_PressedButton = -1;
            m_SizeAllPointer = false;
            barPressed_ = false;
        }
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
        releasing_ = true; // the base lets the capture go before the release handling clears the press
        const LRESULT result = UserControl::HandleMessage(msg, wParam, lParam);
        releasing_ = false;
        return result;
    }
    default:
        break;
    }
    return UserControl::HandleMessage(msg, wParam, lParam);
}

std::int16_t SkinFrame::CaptionBtnAt(float x, float y) const {
    return CaptionBtnFromPoint(static_cast<std::int16_t>(Whole(x)), static_cast<std::int16_t>(Whole(y)));
}

HCURSOR SkinFrame::ShownPointer() {
    if (m_SizeAllPointer) return LoadCursorW(nullptr, IDC_SIZEALL);
    if (!m_HandPointer) return LoadCursorW(nullptr, IDC_ARROW);
    if (!handCursor_) handCursor_ = frame::MakePointingHand();
    return handCursor_ ? handCursor_.get() : LoadCursorW(nullptr, IDC_HAND);
}

void SkinFrame::OnMouseDown(int button, int shift, float x, float y) {
    // A press on a caption button or on the bar keeps the capture, so that its release, or the loss of the
    // mouse to a menu or a box, comes back here wherever it happens; any other press lets it go (it also ends
    // the menu's Move or Size). The button comes from the press's own point: the repaint of an activating click
    // has cleared the hover.
    if (button == kLeftButton) m_HotButton = CaptionBtnAt(x, y);
    const long H = m_TitleBarHeight;
    const bool left = button == kLeftButton;
    const bool onCaptionButton = left && m_HotButton != -1;
    const bool onIcon = left && y < H && 2 < x && x < m_IconSize + 8; // the menu opens and takes the press
    const bool onBar = left && !onCaptionButton && !onIcon && 0 <= x && x < ScaleWidth() && 0 <= y && y < H;
    if (!onCaptionButton && !onBar && GetCapture() == hWnd()) ReleaseCapture();
    m_SizeAllPointer = false;
    barPressed_ = onBar && GetCapture() == hWnd(); // until its release, or the mouse taken away
    reporter_.Reporting(L"UserControl_MouseDown", [&] {
        m_DownButton = static_cast<std::int16_t>(button);
        if (onCaptionButton) {
            DrawCaptionBtns(2, m_DarkColor, m_HotButton);
            m_PressedButton = m_HotButton;
        }
        if (onIcon) {
            const forms::AliveToken token = Token();
            PopupSysMnu({3, H});
            if (!token) return;
        }
        int b = button, s = shift;
        float X = x, Y = y;
        RaiseEvent(MouseDown, b, s, X, Y);
    });
}

void SkinFrame::OnMouseMove(int button, int shift, float x, float y) {
    if (!(button & kLeftButton)) barPressed_ = false; // its release went elsewhere
    reporter_.Reporting(L"UserControl_MouseMove", [&] {
        int b = button, s = shift;
        float X = x, Y = y;
        if (!RaiseEvent(MouseMove, b, s, X, Y)) return;
        if (!m_GripsCreated) CreateGrips();
        m_MouseInBar = y < m_TitleBarHeight;
        const std::int16_t idx = CaptionBtnAt(x, y);
        m_HotButton = idx;
        if (idx != -1) {
            ShowToolTip(m_CaptionBtns[static_cast<std::size_t>(idx)].ToolTip);
            if (idx == m_LastHotButton) return;
            DrawCaptionBtns(0, m_DarkColor, m_LastHotButton);
            if (m_PressedButton == -1)
                DrawCaptionBtns(1, m_DarkColor, idx);
            else if (m_PressedButton == idx)
                DrawCaptionBtns(2, m_DarkColor, idx);
            m_HandPointer = true;
            SetCursor(ShownPointer());
            m_LastHotButton = idx;
            return; // no resizing or dragging over a button
        }
        ShowToolTip(L"");
        if (m_LastHotButton != -1) {
            m_HandPointer = false;
            SetCursor(ShownPointer());
            DrawCaptionBtns(0, m_DarkColor, m_LastHotButton);
            m_LastHotButton = -1;
        }
        MoveOrResize(button, x, y);
    });
}

void SkinFrame::OnMouseUp(int button, int shift, float x, float y) {
    const forms::AliveToken token = Token();
    if (button == kLeftButton) barPressed_ = false;
    reporter_.Reporting(L"UserControl_MouseUp", [&] {
        m_ResizeMode = 0;
        int b = button, s = shift;
        float X = x, Y = y;
        if (!RaiseEvent(MouseUp, b, s, X, Y)) return;
        // the release's own point, as for the press: a move that came late must not decide
        if (button == kLeftButton) m_HotButton = CaptionBtnAt(x, y);
        if (button == kLeftButton && m_HotButton != -1) {
            if (m_PressedButton != -1 && m_PressedButton != m_HotButton) {
                DrawCaptionBtns(1, m_DarkColor, m_HotButton); // the press began on another button
            } else {
                switch (m_HotButton) {
                case 0:
                    m_PressedButton = -1;
                    if (!RaiseEvent(FrameCloseClick)) return;
                    CloseHost();
                    if (!token) return;
                    break;
                case 1:
                    FrameWindowState(false);
                    break;
                default:
                    MinimizeHost();
                    break;
                }
            }
        }
        m_PressedButton = -1;
        if (button == kRightButton && y < m_TitleBarHeight && !OverCaptionButtons(x)) PopupSysMnu({Whole(x), Whole(y)});
    });
    if (token) m_PressedButton = -1; // every release ends the press, whatever failed on the way
}

// The host's tool tip is renewed only when the text changes, not at every move.
void SkinFrame::ShowToolTip(const std::wstring& text) {
    if (ToolTipText() != text) SetToolTipText(text);
}

// At or right of the leftmost visible button's left edge.
bool SkinFrame::OverCaptionButtons(float x) const {
    const CaptionButton& leftmost = m_CaptionBtns[static_cast<std::size_t>(m_LastVisibleBtn)];
    return leftmost.Visible && x >= leftmost.Left;
}

void SkinFrame::PopupSysMnu(POINT at) {
    ClientToScreen(hWnd(), &at);
    popup_(SysMnu, hWnd(), at, &MnuSyst(6));
}

void SkinFrame::MoveOrResize(int button, float x, float y) {
    if (m_WindowState == 2) return;
    forms::Form* host = HostForm();
    if (!host) return;
    if (button != kLeftButton) {
        if (m_GripsCreated) {
            m_picRight->SetMousePointer(kDefaultPointer);
            m_picBottom->SetMousePointer(kDefaultPointer);
        }
        return;
    }
    const long H = m_TitleBarHeight;
    // a resize lasts while its grip holds the mouse: taken away (a box opened), its release never comes
    if (m_ResizeMode > 0 && !GripHoldsMouse()) m_ResizeMode = 0;
    if (m_ResizeMode > 0) {
        if (x < 130) {
            x = 130;
            m_picRight->SetMousePointer(kDefaultPointer);
        }
        if (y < H + 15) {
            y = static_cast<float>(H + 15);
            m_picBottom->SetMousePointer(kDefaultPointer);
        }
        if (m_ResizeMode == kCorner || m_ResizeMode == kWestEast) host->SetWidth((x + 5) * Tppx());
        if (m_ResizeMode == kCorner || m_ResizeMode == kNorthSouth) host->SetHeight((y + 5) * Tppy());
        SetWidth(host->Width());
        SetHeight(host->Height());
        UpdateWindow(host->hWnd());
    }
    // only a press seen on the bar drags: the flags of a move also say the button is down when the display kept
    // its release from the program (a click that closed a menu), and a drag that a box ended leaves the button
    // held
    if (barPressed_ && m_PressedButton == -1 && y < H && m_HostMoveable && !OverCaptionButtons(x)) {
        const forms::AliveToken token = Token();
        barPressed_ = false; // the system's move takes the press to its release
        ReleaseCapture();
        SendMessageW(host->hWnd(), WM_NCLBUTTONDOWN, HTCAPTION, 0); // the system's move, until the button is up
        if (!token) return;
    }
    RememberNormalRect();
}

bool SkinFrame::GripHoldsMouse() const {
    const HWND capture = GetCapture();
    return capture && m_GripsCreated && (capture == m_picRight->hWnd() || capture == m_picBottom->hWnd());
}

void SkinFrame::CreateGrips() {
    forms::Form* host = HostForm();
    if (!host) return;
    const auto make = [&](const wchar_t* name, bool bottom) {
        auto& grip = static_cast<forms::PictureBox&>(host->AddControl(std::make_unique<forms::PictureBox>(), name));
        grip.SetScaleMode(forms::PictureBox::Scale::Pixels);
        grip.SetBorderStyle(forms::PictureBox::Border::None);
        grip.SetBackColor(static_cast<forms::OleColor>(m_DarkColor));
        grip.SetVisible(true);
        grip.ZOrder(0);
        const forms::AliveToken frame = Token();
        grip.MouseDown.Connect([this, frame, &grip](int, int, float, float) {
            if (frame && m_WindowState != 2) m_ResizeMode = static_cast<std::int16_t>(grip.MousePointer());
        });
        grip.MouseUp.Connect([this, frame](int, int, float, float) {
            if (frame) m_ResizeMode = 0;
        });
        grip.MouseMove.Connect([this, frame, &grip, bottom](int button, int shift, float x, float y) {
            if (frame) GripMouseMove(grip, bottom, button, shift, x, y);
        });
        return &grip;
    };
    m_picRight = make(L"m_picRight", false);
    m_picBottom = make(L"m_picBottom", true);
    m_GripsCreated = true;
    PlaceGrips();
}

// Along the right edge from 9 pixels below the bar and along the bottom edge, 1 pixel in from each.
void SkinFrame::PlaceGrips() {
    const forms::Form* host = HostForm();
    if (!host) return;
    const double SW = host->ScaleWidth(), SH = host->ScaleHeight(), H = m_TitleBarHeight;
    m_picRight->Move(SW - 4 * Tppx(), (H + 9) * Tppy(), 3 * Tppx(), SH - (H + 10) * Tppy());
    m_picBottom->Move(4 * Tppx(), SH - 4 * Tppy(), SW - 8 * Tppx(), 3 * Tppy());
    for (forms::PictureBox* grip : {m_picRight, m_picBottom}) {
        grip->SetBackColor(static_cast<forms::OleColor>(m_DarkColor));
        grip->Refresh();
    }
}

void SkinFrame::GripMouseMove(forms::PictureBox& grip, bool bottom, int button, int shift, float x, float y) {
    reporter_.Reporting(bottom ? L"m_picBottom_MouseMove" : L"m_picRight_MouseMove", [&] {
        if (m_WindowState == 2) {
            grip.SetMousePointer(kDefaultPointer);
            return;
        }
        if (m_BorderStyle == 1) { // a fixed window keeps the default pointer, so no press resizes it
            if (bottom)
                grip.SetMousePointer(x <= ScaleWidth() - 15 ? kNorthSouth : kCorner);
            else
                grip.SetMousePointer(y <= ScaleHeight() - m_TitleBarHeight - 20 ? kWestEast : kCorner);
        }
        // a resize whose grip lost the mouse (a box took it) has ended: the plain moves after it are no resize's,
        // and must not give the grips the default pointer that the next press would take as its mode
        if (m_ResizeMode > 0 && !GripHoldsMouse()) m_ResizeMode = 0;
        if (m_ResizeMode > 0)
            OnMouseMove(button, shift, static_cast<float>(grip.Left() / Tppx() + x),
                        static_cast<float>(grip.Top() / Tppy() + y));
    });
}

} // namespace tarvolin::controls
