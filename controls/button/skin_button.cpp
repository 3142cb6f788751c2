/*
 * Joins the button's logic, held in core_, to its window, its host form and the message hooks.
 * Control runs both ways: the control passes its input and property calls to the core, and the
 * core acts on the window, the surface and the events through Site. An event handler or a message
 * loop can destroy the window or the button, so the calls that run outside code report whether the
 * button may still be used. ReadProperties notes the host window that StartHooks later hooks and
 * Terminate unhooks.
 */
#include "controls/button/skin_button.h"

#include <array>

#include "forms/control_kinds.h"
#include "forms/do_events.h"
#include "forms/form.h"

namespace tarvolin::controls {

namespace {

// The run time's mouse pointers 0 to 15 as system cursors; 0 leaves the cursor to the window.
constexpr std::array<WORD, 16> kPointerCursors{0,     32512, 32515, 32513, 32512, 32646, 32643, 32645,
                                               32642, 32644, 32516, 32514, 32648, 32650, 32651, 32646};
// Lies beyond the table of 16, so ShowMousePointer tests for it before the range check.
constexpr std::int16_t kCustomPointer = 99;

} // namespace

class SkinButton::Site final : public ButtonSite {
public:
    explicit Site(SkinButton& button) : b_(button) {}

    HDC SurfaceDC() override { return b_.GetSurface().Dc(); }
    SIZE SurfaceSize() override { return {b_.GetSurface().Width(), b_.GetSurface().Height()}; }
    void ClearSurface() override { b_.GetSurface().Cls(); }
    void ClearToContainer(long bgr) override {
        b_.GetSurface().SetBackColor(static_cast<OleColor>(bgr));
        b_.ClearToBackdrop();
    }
    void SurfaceDrawn() override { b_.Invalidate(); }
    // Once SetWindowRgn succeeds the system owns the region and the caller must not delete or
    // reuse it; on false it still belongs to the caller.
    bool SetWindowRegion(HRGN region) override { return b_.hWnd() && SetWindowRgn(b_.hWnd(), region, TRUE) != 0; }

    bool UserMode() override {
        const forms::Form* host = b_.HostForm();
        return host ? host->UserMode() : true;
    }
    OleColor AmbientBackColor() override { return b_.GetAmbient().backColor; }
    bool AmbientDisplayAsDefault() override { return b_.Default(); }
    forms::FontDescription AmbientFont() override { return b_.GetAmbient().font->Description(); }
    std::wstring AmbientDisplayName() override { return b_.Name(); }

    bool RaiseClick() override { return Raise(b_.Click); }
    bool RaiseDblClick() override { return Raise(b_.DblClick); }
    bool RaiseMouseEnter() override { return Raise(b_.MouseEnter); }
    bool RaiseMouseLeave() override { return Raise(b_.MouseLeave); }
    bool RaiseMouseMove(int button, int shift, float x, float y) override {
        return Raise(b_.MouseMove, button, shift, x, y);
    }
    bool RaiseMouseUp(int button, int shift, float x, float y) override {
        return Raise(b_.MouseUp, button, shift, x, y);
    }
    bool RaiseMouseDown(int button, int shift, float x, float y) override {
        return Raise(b_.MouseDown, button, shift, x, y);
    }
    bool RaiseKeyDown(int keyCode, int shift) override { return Raise(b_.KeyDown, keyCode, shift); }
    bool RaiseKeyUp(int keyCode, int shift) override { return Raise(b_.KeyUp, keyCode, shift); }
    void PropertyChanged(std::wstring_view name) override { b_.PropertyChanged(name); }

    HWND Window() override { return b_.hWnd(); }
    const LeaveSystem& LeaveTracker() override { return SystemLeaveTracking(); }
    bool HasFocus() override { return b_.hWnd() && GetFocus() == b_.hWnd(); }
    bool OwnsCapture() override { return b_.hWnd() && GetCapture() == b_.hWnd(); }
    void TakeCapture() override {
        ::ReleaseCapture();
        SetCapture(b_.hWnd());
    }
    // The leading :: is needed: the bare name would find this member and call itself without end.
    void ReleaseCapture() override { ::ReleaseCapture(); }
    void MoveFocus(bool forward) override {
        if (forms::Form* host = b_.HostForm()) host->FocusNextControl(forward);
    }
    bool DoEvents() override {
        // The token is a local taken before the loop runs, because the loop may destroy the button
        // and this object with it. Alive must be tested first: only then may b_ be touched.
        const forms::AliveToken token = b_.Token();
        forms::DoEvents();
        return token.Alive() && b_.hWnd();
    }

    // The base class is named because the button's own SetEnabled goes to the core instead of the
    // window.
    void SetControlEnabled(bool enabled) override { b_.UserControl::SetEnabled(enabled); }
    void SetControlForeColor(OleColor colour) override { b_.GetSurface().SetForeColor(colour); }
    void EnforceMinimumSize(double twips) override {
        if (b_.Height() < twips) b_.SetHeight(twips);
        if (b_.Width() < twips) b_.SetWidth(twips);
    }

    forms::FontDescription ControlFont() override {
        return b_.mFont ? b_.mFont->Description() : b_.GetSurface().Font();
    }
    // Uses SetFontObject, so SetFont's redraw and change notices are left out. The new font object
    // is the button's own, no longer the one it shared before.
    void SetControlFont(const forms::FontDescription& font) override { b_.SetFontObject(forms::Font::Create(font)); }
    std::int16_t ControlMousePointer() override { return b_.mousePointer_; }
    void SetControlMousePointer(std::int16_t pointer) override { b_.mousePointer_ = pointer; }
    forms::PictureRef ControlMouseIcon() override { return b_.mouseIcon_; }
    void SetControlMouseIcon(forms::PictureRef icon) override {
        // The icon is loaded once here, so that ShowMousePointer need not load it at each cursor
        // message. An empty icon drops the loaded picture too.
        b_.mouseIcon_ = icon;
        b_.mouseIconPicture_ = icon ? forms::Picture::Load(icon) : nullptr;
    }
    forms::PicturePtr LoadPicture(forms::PictureRef picture) override { return forms::Picture::Load(picture); }
    void StartHooks() override { b_.StartHooks(); }

private:
    // Each event is raised on copies of its arguments; false when a handler unloaded the window.
    template <class Event, class... Args> bool Raise(const Event& event, Args... args) {
        // A handler that sets keyCode to 0 changes at most this copy, so the core never sees it.
        return b_.RaiseEvent(event, args...) && b_.hWnd();
    }

    SkinButton& b_;
};

// site_ is declared before core_, so it exists when the core takes its reference and is destroyed
// only after the core.
SkinButton::SkinButton() : site_(std::make_unique<Site>(*this)), core_(*site_) {}

SkinButton::~SkinButton() {
    // The font object is shared and may outlive the button; its connection captures this and would
    // otherwise call into a dead button.
    if (mFont) mFont->Changed.Disconnect(fontConnection_);
}

void SkinButton::About() {
    MessageBoxW(hWnd(), L"SkinButton\r\nA Multistyle Button Control", L"About", MB_OK | MB_ICONINFORMATION);
}

void SkinButton::SetFont(forms::FontRef font) {
    SetFontObject(std::move(font));
    Refresh();
    core_.RedrawButton();
    PropertyChanged(L"Font");
    mFont_FontChanged(L"");
}

void SkinButton::SetFontObject(forms::FontRef font) {
    // The connection belongs to the old font's event, so it is cut before mFont is replaced.
    // fontConnection_ has a meaning only while mFont is set. With a null font the surface keeps
    // its last font, which ControlFont then reports.
    if (mFont) mFont->Changed.Disconnect(fontConnection_);
    mFont = std::move(font);
    if (!mFont) return;
    fontConnection_ = mFont->Changed.Connect([this](const std::wstring& name) { mFont_FontChanged(name); });
    GetSurface().SetFont(mFont->Description());
}

void SkinButton::mFont_FontChanged(const std::wstring&) {
    // The surface was given a description, not the font object, so a change such as Bold must be
    // handed over again.
    if (mFont) GetSurface().SetFont(mFont->Description());
    Refresh();
    core_.RedrawButton();
    PropertyChanged(L"Font");
}

void SkinButton::ReadProperties(const forms::PropertyBag& settings) {
    const forms::Form* host = HostForm();
    m_hWndParent = host ? host->hWnd() : nullptr;
    core_.ReadProperties(settings);
}

void SkinButton::WriteProperties(forms::PropertyBag& settings) const {
    core_.WriteProperties(settings);
}

void SkinButton::StartHooks() {
    LeaveTracking& tracking = core_.Tracking();
    tracking.Detect();
    if (!tracking.m_bCanTrackLeave) return; // no leave notices: no hooks at all
    hooks_.sc_Hook(hWnd());
    hooks_.sc_Hook(m_hWndParent);
    hooks_.sc_AddMsg(hWnd(), WM_MOUSEMOVE, HookSide::After);
    hooks_.sc_AddMsg(hWnd(), WM_MOUSELEAVE, HookSide::After);
    // Forms of this run time are never MDI children; a button without a host form counts as in one.
    const bool mdiChild = HostForm() == nullptr;
    // Windows sends MDI child windows no WM_ACTIVATE, so for those the title bar's WM_NCACTIVATE
    // has to tell of activation.
    hooks_.sc_AddMsg(m_hWndParent, mdiChild ? WM_NCACTIVATE : WM_ACTIVATE, HookSide::After);
}

void SkinButton::Terminate() {
    if (!site_->UserMode()) return;
    try {
        hooks_.sc_Unhook(m_hWndParent);
        hooks_.sc_Unhook(hWnd());
        hooks_.sc_UnhookAll();
    } catch (...) {
        // the destruction goes on whatever the hooks say
    }
}

// The window handle is dropped, so the core tells the two hooked windows apart by message alone:
// mouse messages come from the button, activation from the host. Adding one message for both would
// blur that. The handled flag and the result stay as they were.
void SkinButton::zHook_Proc(bool, bool&, LRESULT&, HWND, UINT uMsg, WPARAM wParam, LPARAM) {
    forms::DispatchScope scope(*this); // a handler may unload the window: the button lives until we return
    core_.HookMessage(uMsg, wParam);
}

// The hand over the button while HandPointer is on, else the mouse pointer the settings chose.
bool SkinButton::ShowMousePointer() {
    if (core_.Properties().HandPointer && core_.HandCursor()) {
        SetCursor(core_.HandCursor());
        return true;
    }
    if (mousePointer_ == kCustomPointer && mouseIconPicture_ && mouseIconPicture_->Icon()) {
        SetCursor(mouseIconPicture_->Icon());
        return true;
    }
    // Pointer 0, a value out of range, or 99 without a usable icon ends here, and false leaves the
    // cursor to the base class.
    if (mousePointer_ <= 0 || mousePointer_ >= static_cast<std::int16_t>(kPointerCursors.size())) return false;
    // Pointer 11, for example, loads system cursor 32514. System cursors are shared and must not
    // be destroyed.
    SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(kPointerCursors[static_cast<size_t>(mousePointer_)])));
    return true;
}

LRESULT SkinButton::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    // TRUE ends the handling of WM_SETCURSOR, so the default does not put the window's cursor
    // back.
    if (msg == WM_SETCURSOR && LOWORD(lParam) == HTCLIENT && ShowMousePointer()) return TRUE;
    return UserControl::HandleMessage(msg, wParam, lParam);
}

void RegisterSkinButton() {
    forms::RegisterControlKind<SkinButton>(L"SkinButton");
}

} // namespace tarvolin::controls
