#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "controls/button/button_site.h"
#include "controls/button/caption_layout.h"
#include "controls/common/ole_color.h"
#include "forms/picture.h"

namespace tarvolin::controls {

// The button's input state. ButtonState: 0 normal, 1 hot, 2 pressed. The hover flag is the leave
// tracking's m_bMouseInside.
struct ButtonInputState {
    int ButtonState = 0;
    bool m_bMouseDown = false;    // the left button went down here and is not released
    bool m_bSpaceDown = false;    // Space went down here and is not released
    bool m_bHasFocus = false;     // focused, or last pressed with the left button
    bool m_bIsDefault = false;    // the container shows the button as its default one
    bool m_bParentActive = false; // the host window is the active window
    bool m_bIsNT = false;         // captions go through the wide-character text call
    bool m_bSpaceCapture = false; // the capture the window holds was taken by a Space press
    struct {
        int button = 0, shift = 0;
        float x = 0, y = 0;
    } lastMouseDown;
};

// The held properties, with the values of a button before any restore.
struct ButtonProperties {
    long ButtonStyle = 0;
    OleColor BackColor = kSystemButtonFace;
    OleColor ForeColor = kSystemButtonText;
    std::wstring Caption;
    long CaptionAlign = 1;
    long PictureAlign = 1;
    long PictureSize = 0;
    forms::PicturePtr Picture;
    forms::PicturePtr PictureHover;
    OleColor MaskColor = 0xE0E0E0;
    bool UseMaskColor = false;
    bool CheckBoxMode = false;
    bool Value = false;
    bool ShowFocusRect = false;
    bool HandPointer = false;
    bool Enabled = true;
};

// The multistyle button without its window: input, states, properties and drawing. Every change
// of the look ends in RedrawButton, which draws on the site's surface; events go out through the
// site, and after each one the button stops at once if its window was unloaded.
class ButtonCore {
public:
    explicit ButtonCore(ButtonSite& site) : site_(site) { m_Tracking.system = &site.LeaveTracker(); }
    ButtonCore(const ButtonCore&) = delete;
    ButtonCore& operator=(const ButtonCore&) = delete;

    // Notifications of the run time. Button 1 left, 2 right, 4 middle; Shift 1, Ctrl 2, Alt 4.
    void Initialize();
    void MouseDown(int button, int shift, float x, float y) { PressMouse(button, shift, x, y); }
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    void DblClick();
    // repeated: the keyboard's repeat of a key held down, whose first key down came before.
    void KeyDown(int keyCode, int shift, bool repeated = false);
    void KeyUp(int keyCode, int shift);
    void AccessKeyPress(int keyAscii);
    void GotFocus();
    void LostFocus();
    void AmbientChanged(std::wstring_view propertyName);
    void Resize();
    // A message of the own or the host window, seen after the window's procedure.
    void HookMessage(UINT message, WPARAM wParam);

    // Properties; each setter redraws and notifies as the property's contract says.
    const ButtonProperties& Properties() const { return props_; }
    void SetBackColor(OleColor colour);
    void SetButtonStyle(long style);
    void SetCaption(std::wstring caption);
    void SetCaptionAlign(long align);
    void SetCheckBoxMode(bool on);
    void SetEnabled(bool enabled);
    void SetForeColor(OleColor colour);
    void SetHandPointer(bool on);
    void SetMaskColor(OleColor colour);
    void SetPicture(forms::PicturePtr picture);
    void SetPictureHover(forms::PicturePtr picture);
    void SetPictureAlign(long align);
    void SetPictureSize(long size);
    void SetShowFocusRect(bool show);
    void SetUseMaskColor(bool on);
    void SetValue(bool value);
    // The control's own mouse pointer; a value beyond 16 bits raises the overflow error.
    std::int16_t MousePointer() { return site_.ControlMousePointer(); }
    void SetMousePointer(long pointer);
    forms::PictureRef MouseIcon() { return site_.ControlMouseIcon(); }
    void SetMouseIcon(forms::PictureRef icon);
    // Direct access, for what the setters' effects would disturb (tests, the run time's glue).
    ButtonProperties& MutableProperties() { return props_; }

    // The saved-settings cycle: a new instance, a restore when the host loads, a save.
    void InitProperties();
    void ReadProperties(const forms::PropertyBag& bag);
    void WriteProperties(forms::PropertyBag& bag) const;

    const ButtonInputState& Input() const { return in_; }
    // m_bCanTrackLeave, m_bUser32Tracks and the hover flag m_bMouseInside; the control detects the
    // tracking before it hooks anything.
    const LeaveTracking& Tracking() const { return m_Tracking; }
    LeaveTracking& Tracking() { return m_Tracking; }
    // The caption's access key, lower case; empty when it has none.
    const std::wstring& AccessKeys() const { return accessKeys_; }
    // The hand cursor shown over the button while HandPointer is on; loaded at run time.
    HCURSOR HandCursor() const { return m_hHandCursor; }

    void RedrawButton();
    void ApplyButtonRegion();
    void AssignAccessKey();
    void SetStyleDefaultColors();

private:
    bool PressMouse(int button, int shift, float x, float y);
    void ShowHandCursor() const;
    void ReleaseSpaceCapture();
    bool InsideForClick(float x, float y);

    // Drawing, in button_paint.cpp.
    void DrawStyleEdges(int state);
    void DrawStyleShadow(int state);
    // The computed looks, in button_looks.cpp.
    void DrawStyleRoundedFrame(int state);
    void DrawStyleSilver(int state);
    void DrawStyleSoftBlue(int state);
    void DrawStyleGlass(int state);
    void DrawStyleGoldHover(int state);
    void DrawStyleHoverGradient(int state);
    void DrawStyleToolbar(int state);
    void DrawStyleBanded(int state);
    void DrawStyleNavyFrame(int state);
    void DrawStyleSideGradient(int state);
    // ButtonStyle 14, painted from fixed maps; in button_pixel_map.cpp.
    void DrawStylePixelMap(int state);
    void PaintPixelMapNormal();
    void PaintPixelMapHot();
    void PaintPixelMapDown();
    void ShowContainerColour();
    bool FocusWanted() const;
    void DrawCaptionAndPicture();
    void DrawPicture(const CaptionLayout& layout);
    void MeasureSurface();

    ButtonSite& site_;
    ButtonProperties props_;
    // The resource numbers the pictures came from, for the save; a picture set from code has none.
    forms::PictureRef pictureSource_, pictureHoverSource_;
    ButtonInputState in_;
    LeaveTracking m_Tracking;
    std::wstring accessKeys_;
    HCURSOR m_hHandCursor = nullptr;

    int m_Width = 0, m_Height = 0;
    RECT m_ButtonRect{};
    RECT m_CaptionRect{};
    int m_PictureWidth = 0, m_PictureHeight = 0;
    struct {
        int corner = -1;
        int width = 0, height = 0;
    } m_Region; // the shape last handed to the window
};

} // namespace tarvolin::controls
