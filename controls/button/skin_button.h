#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "controls/button/button_core.h"
#include "controls/common/hook_registry.h"
#include "forms/back_colored.h"
#include "forms/event.h"
#include "forms/font.h"
#include "forms/picture.h"
#include "forms/user_control.h"

namespace tarvolin::controls {

// The multistyle button: sixteen looks by ButtonStyle, normal, hot and pressed states, a check-box
// mode, a caption with an access key and a picture. It clicks from the mouse, Enter, Space and its
// access key, and learns of the mouse leaving and of its host's activation through the hook.
class SkinButton final : public forms::UserControl, public forms::BackColored, public HookCallback {
public:
    SkinButton();
    ~SkinButton() override;

    // The hook's after-call for the button's own window and its host's.
    void zHook_Proc(bool bBefore, bool& bHandled, LRESULT& lReturn, HWND lng_hWnd, UINT uMsg, WPARAM wParam,
                    LPARAM lParam) override;

    void About();
    OleColor BackColor() const override { return core_.Properties().BackColor; }
    void SetBackColor(OleColor colour) override { core_.SetBackColor(colour); }
    long ButtonStyle() const { return core_.Properties().ButtonStyle; }
    void SetButtonStyle(long style) { core_.SetButtonStyle(style); }
    const std::wstring& Caption() const { return core_.Properties().Caption; }
    void SetCaption(std::wstring caption) { core_.SetCaption(std::move(caption)); }
    long CaptionAlign() const { return core_.Properties().CaptionAlign; }
    void SetCaptionAlign(long align) { core_.SetCaptionAlign(align); }
    bool CheckBoxMode() const { return core_.Properties().CheckBoxMode; }
    void SetCheckBoxMode(bool on) { core_.SetCheckBoxMode(on); }
    // The button's own Enabled: it redraws grey as well as disabling the window.
    bool Enabled() const { return core_.Properties().Enabled; }
    void SetEnabled(bool enabled) { core_.SetEnabled(enabled); }
    // The font object itself, shared: a change of it (Bold, Size) changes the button.
    const forms::FontRef& Font() const { return mFont; }
    void SetFont(forms::FontRef font);
    OleColor ForeColor() const { return core_.Properties().ForeColor; }
    void SetForeColor(OleColor colour) { core_.SetForeColor(colour); }
    bool HandPointer() const { return core_.Properties().HandPointer; }
    void SetHandPointer(bool on) { core_.SetHandPointer(on); }
    OleColor MaskColor() const { return core_.Properties().MaskColor; }
    void SetMaskColor(OleColor colour) { core_.SetMaskColor(colour); }
    forms::PictureRef MouseIcon() const { return mouseIcon_; }
    void SetMouseIcon(forms::PictureRef icon) { core_.SetMouseIcon(icon); }
    std::int16_t MousePointer() const { return mousePointer_; }
    void SetMousePointer(long pointer) { core_.SetMousePointer(pointer); }
    const forms::PicturePtr& Picture() const { return core_.Properties().Picture; }
    void SetPicture(forms::PicturePtr picture) { core_.SetPicture(std::move(picture)); }
    long PictureAlign() const { return core_.Properties().PictureAlign; }
    void SetPictureAlign(long align) { core_.SetPictureAlign(align); }
    long PictureSize() const { return core_.Properties().PictureSize; }
    void SetPictureSize(long size) { core_.SetPictureSize(size); }
    const forms::PicturePtr& PictureHover() const { return core_.Properties().PictureHover; }
    void SetPictureHover(forms::PicturePtr picture) { core_.SetPictureHover(std::move(picture)); }
    bool ShowFocusRect() const { return core_.Properties().ShowFocusRect; }
    void SetShowFocusRect(bool show) { core_.SetShowFocusRect(show); }
    bool UseMaskColor() const { return core_.Properties().UseMaskColor; }
    void SetUseMaskColor(bool on) { core_.SetUseMaskColor(on); }
    bool Value() const { return core_.Properties().Value; }
    void SetValue(bool value) { core_.SetValue(value); }

    std::wstring AccessKeys() const override { return core_.AccessKeys(); }

    // The state behind the look, for those that test it.
    const ButtonInputState& Input() const { return core_.Input(); }
    const LeaveTracking& Tracking() const { return core_.Tracking(); }
    bool Hooked() const { return hooks_.Started(); }

    // Events, in their declared order; the arguments are the button's copies.
    forms::Event<> Click;
    forms::Event<> DblClick;
    forms::Event<> MouseEnter;
    forms::Event<> MouseLeave;
    forms::Event<int& /*button*/, int& /*shift*/, float& /*x*/, float& /*y*/> MouseMove;
    forms::Event<int&, int&, float&, float&> MouseUp;
    forms::Event<int&, int&, float&, float&> MouseDown;
    forms::Event<int& /*keyCode*/, int& /*shift*/> KeyDown;
    forms::Event<int&, int&> KeyUp;
    forms::Event<int& /*keyAscii*/> KeyPress; // never raised

protected:
    void Initialize() override { core_.Initialize(); }
    void InitProperties() override { core_.InitProperties(); }
    void ReadProperties(const forms::PropertyBag& settings) override;
    void WriteProperties(forms::PropertyBag& settings) const override;
    void Terminate() override;

    void OnMouseDown(int button, int shift, float x, float y) override { core_.MouseDown(button, shift, x, y); }
    void OnMouseMove(int button, int shift, float x, float y) override { core_.MouseMove(button, shift, x, y); }
    void OnMouseUp(int button, int shift, float x, float y) override { core_.MouseUp(button, shift, x, y); }
    void OnDblClick() override { core_.DblClick(); }
    void OnKeyDown(int& keyCode, int& shift) override { core_.KeyDown(keyCode, shift); }
    void OnKeyRepeat(int& keyCode, int& shift) override { core_.KeyDown(keyCode, shift, true); }
    void OnKeyUp(int& keyCode, int& shift) override { core_.KeyUp(keyCode, shift); }
    void OnAccessKeyPress(int& keyAscii) override { core_.AccessKeyPress(keyAscii); }
    void OnGotFocus() override { core_.GotFocus(); }
    void OnLostFocus() override { core_.LostFocus(); }
    void OnAmbientChanged(const std::wstring& name) override { core_.AmbientChanged(name); }
    void OnResize() override { core_.Resize(); }
    // What the button stands on changed under it: the looks that show it draw it anew.
    void OnBackdropChanged() override { core_.RedrawButton(); }
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    class Site; // the run time and the window, as the button's logic sees them
    friend class Site;

    void StartHooks();
    void SetFontObject(forms::FontRef font);
    void mFont_FontChanged(const std::wstring& propertyName);
    bool ShowMousePointer();

    std::unique_ptr<Site> site_;
    ButtonCore core_;
    HookRegistry hooks_{*this, L"SkinButton", kSilentHookPolicy};
    HWND m_hWndParent = nullptr;
    forms::FontRef mFont;
    forms::Event<const std::wstring&>::Connection fontConnection_ = 0;
    std::int16_t mousePointer_ = 0;
    forms::PictureRef mouseIcon_;
    forms::PicturePtr mouseIconPicture_;
};

// Makes "SkinButton" a kind that window tables can name.
void RegisterSkinButton();

} // namespace tarvolin::controls
