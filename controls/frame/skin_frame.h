#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "controls/common/hook_registry.h"
#include "controls/common/mouse_leave.h"
#include "controls/frame/error_reporter.h"
#include "controls/frame/frame_themes.h"
#include "controls/frame/hand_cursor.h"
#include "forms/event.h"
#include "forms/intrinsic/menu.h"
#include "forms/user_control.h"

namespace tarvolin::forms {
class Form;
class PictureBox;
} // namespace tarvolin::forms

namespace tarvolin::controls {

// One caption button of the bar: 0 Close, 1 Maximize/Restore, 2 Minimize (pixels of the frame).
struct CaptionButton {
    long Left = 0;
    long Top = 0;
    long Width = 0;
    long Height = 0;
    std::wstring ToolTip;
    bool Visible = false;
};

// The desktop work area in screen pixels; false when it cannot be read.
using WorkAreaQuery = std::function<bool(RECT& pixels)>;
WorkAreaQuery SystemWorkArea();
// GetLocaleInfoA of the user's default locale: the count written, the terminating zero included.
using LocaleInfoQuery = std::function<int(LCTYPE code, char* buffer, int length)>;
LocaleInfoQuery UserLocaleInfo();
// Shows the system menu at a screen point and returns when it has closed.
using MenuPopup = std::function<void(forms::Menu& menu, HWND owner, POINT at, const forms::MenuItem* defaultItem)>;
MenuPopup SystemMenuPopup();

// What a frame is made with: where its errors go, where it asks for the visual style, the work area
// and the user's language, and how its menu pops up.
struct FrameSeams {
    ReporterContext reporter = DefaultReporterContext();
    frame::FrameVisualStyle visualStyle = frame::SystemVisualStyle();
    WorkAreaQuery workArea = SystemWorkArea();
    LocaleInfoQuery localeInfo = UserLocaleInfo();
    MenuPopup popup = SystemMenuPopup();
};

// What GetMenuItemValue gives: nothing, a caption or a flag.
using MenuItemValue = std::variant<std::monostate, std::wstring, bool>;

// The skinned window frame: a container user control that covers its borderless host window and
// paints the title bar, the border and the bar's shadow in one of six styles from a dark and a light
// colour, chosen by ThemeColor and washed out while the host is inactive. It keeps the contained
// controls clear of the bar when the bar's height changes, and sees its own window's and the host's
// messages through the reporting hook. It is no tab stop: the first focus belongs to the controls inside.
class SkinFrame final : public forms::UserControl, public HookCallback {
public:
    explicit SkinFrame(FrameSeams seams = {});
    ~SkinFrame() override;

    // The hook's after-calls: the frame's own mouse moves and leaves, the host's cursor, close command,
    // moves, activation and system-colour changes.
    void zHook_Proc(bool bBefore, bool& bHandled, LRESULT& lReturn, HWND lng_hWnd, UINT uMsg, WPARAM wParam,
                    LPARAM lParam) override;

    // Properties, in their declared order. ThemeColor, Style and IconSize ignore an unchanged value.
    std::int32_t ThemeColor() const { return m_ThemeColor; }
    void SetThemeColor(std::int32_t vData);
    std::int32_t Style() const { return m_Style; }
    void SetStyle(std::int32_t vData);
    std::int32_t BackColorStyle() const { return m_BackColorStyle; }
    void SetBackColorStyle(std::int32_t vData);
    bool MaxButton() const { return m_MaxButton; }
    void SetMaxButton(bool vData);
    bool MinButton() const { return m_MinButton; }
    void SetMinButton(bool vData);
    bool CloseButton() const { return m_CloseButton; }
    void SetCloseButton(bool vData);
    std::int32_t WindowState() const { return m_WindowState; }
    void SetWindowState(std::int32_t vData);
    bool ChangeAllBackgrounds() const { return m_ChangeAllBackgrounds; }
    void SetChangeAllBackgrounds(bool vNewValue);
    std::int32_t BorderStyle() const { return m_BorderStyle; }
    void SetBorderStyle(std::int32_t vData);
    long CustomBackColor() const { return m_CustomBackColor; }
    void SetCustomBackColor(long vData);
    // Stored translated: a system colour reads back as its RGB value.
    long ColorFrom() const { return m_ColorFrom; }
    void SetColorFrom(forms::OleColor new_ColorFrom);
    long ColorTo() const { return m_ColorTo; }
    void SetColorTo(forms::OleColor new_ColorTo);
    std::int16_t IconSize() const { return m_IconSize; }
    void SetIconSize(std::int16_t new_IconSize);
    bool TitleBarShadow() const { return m_TitleBarShadow; }
    void SetTitleBarShadow(bool vNewValue);

    // Renews the background colour (always when forced, else only with ChangeAllBackgrounds), then
    // paints the bar picture and the bar anew. (The base's Refresh() only puts the surface on screen.)
    void RefreshFrame(bool blnForce = false);

    // The menu interface for the host: items of its own behind the nine built-in ones.
    void FormMenuAdd(const std::wstring& strMenuCaption, bool blnAddSeparator = false, bool blnEnabled = true,
                     bool blnChecked = false, bool blnVisible = true);
    void ModifyAddedMenu(std::int16_t intMenuID, const std::wstring& strMenuCaption = L"", bool blnEnabled = true,
                         bool blnChecked = false, bool blnVisible = true);
    void FormMenuRemove(std::int16_t intMenuID);
    // 0 the caption, 1 enabled, 2 checked, 3 visible; anything else, or no such item, gives nothing.
    MenuItemValue GetMenuItemValue(std::int16_t iMenuID, long PropertyID);
    void SetFrameMenuCaption(long BtnID, const std::wstring& strCaption);
    void SetAlwaysOnTop(bool blnValue);

    // The fourteen settings into the host window's description, each left out at its written default.
    void WriteProperties(forms::PropertyBag& settings) const override;

    // What the painters use, for those that lay out around the bar.
    long TitleBarHeight() const { return m_TitleBarHeight; }
    long DarkColor() const { return m_DarkColor; }
    long LightColor() const { return m_LightColor; }
    bool HostActive() const { return m_HostActive; }
    const std::wstring& BarCaption() const { return m_Caption; }
    const std::array<CaptionButton, 3>& CaptionButtons() const { return m_CaptionBtns; }
    bool Hooked() const { return m_HookEntries.Started(); }
    forms::Menu& SystemMenu() { return SysMnu; }
    std::int16_t PressedButton() const { return m_PressedButton; }
    std::int16_t HotButton() const { return m_HotButton; }
    bool GripsCreated() const { return m_GripsCreated; }
    std::int16_t ResizeMode() const { return m_ResizeMode; }
    // The host's remembered normal placement, in twips.
    RECT NormalRect() const { return {m_NormalRect.Left, m_NormalRect.Top, m_NormalRect.Width, m_NormalRect.Height}; }
    // What the frame's own window shows as its pointer now: the hand over a caption button.
    HCURSOR ShownPointer();

    // Events, in their declared order.
    forms::Event<> Click;
    forms::Event<> DblClick;
    forms::Event<int& /*Button*/, int& /*Shift*/, float& /*X*/, float& /*Y*/> MouseDown;
    forms::Event<int&, int&, float&, float&> MouseMove;
    forms::Event<int&, int&, float&, float&> MouseUp;
    forms::Event<> FrameCloseClick;
    forms::Event<> ReSize;
    forms::Event<std::int16_t& /*MenuItem*/, std::wstring& /*MenuCaption*/> MenuItemSelected;

protected:
    void Initialize() override;
    void InitProperties() override;
    void ReadProperties(const forms::PropertyBag& settings) override;
    void Terminate() override;
    void OnResize() override { UserControl_Resize(); }
    void OnClick() override;
    void OnDblClick() override;
    void OnKeyDown(int& keyCode, int& shift) override;
    void OnMouseDown(int button, int shift, float x, float y) override;
    void OnMouseMove(int button, int shift, float x, float y) override;
    void OnMouseUp(int button, int shift, float x, float y) override;
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    // Alt+F4, as the key handler sees it; the host's close command comes in this form too.
    static constexpr int kF4 = 115;
    static constexpr int kAltMask = 4;
    // The Close item's key, after its caption (twelve blanks).
    static constexpr const wchar_t* kCloseKeyTail = L"            Alt+F4";

    struct PlacementTwips {
        long Left = 0, Top = 0, Width = 0, Height = 0;
    };

    // life cycle and input (skin_frame.cpp)
    bool UserMode() const;
    void UserControl_Resize();
    // True when the host is gone; a host that cancels its unload stays alive.
    bool UnloadHost();
    void CloseHost();
    // settings (skin_frame_settings.cpp)
    void ReadSavedSettings(const forms::PropertyBag& settings);
    void ApplyFrameFont();
    void ApplyBackColorStyle();
    void FitToHost(bool scaleSize);
    void RememberNormalRect();
    // hooks (skin_frame_hooks.cpp)
    void StartHooks();
    void HostMessage(UINT uMsg, WPARAM wParam);
    // themes (skin_frame_themes.cpp); the procedure, not the property's setter
    void SetThemeColor();
    void SetDefaultThemeColor(std::int32_t theme);
    void GetGradientColor(HWND hWnd);
    bool IsVisualStyleOn() const;
    void GetThemeColorName(HWND hWnd);
    // painting (skin_frame_title_bar.cpp)
    void DrawTitleBar();
    void DrawTitleBarInitial();
    void PaintBarBackground(long x0, long width, bool outlineStyle0);
    std::wstring TrimWord(const std::wstring& text, long width);
    // caption buttons (skin_frame_caption_buttons.cpp)
    void DrawCaptionBtns(long state, long glyphColour, std::int16_t index);
    void PaintCaptionBtns(std::int16_t index);
    std::int16_t CaptionBtnFromPoint(std::int16_t x, std::int16_t y) const;
    // The button under a mouse message's point, in the frame's pixels.
    std::int16_t CaptionBtnAt(float x, float y) const;
    void MinimizeHost();
    // moving and resizing (skin_frame_mouse.cpp)
    void MoveOrResize(int button, float x, float y);
    void CreateGrips();
    bool GripHoldsMouse() const;
    void PlaceGrips();
    void GripMouseMove(forms::PictureBox& grip, bool bottom, int button, int shift, float x, float y);
    bool OverCaptionButtons(float x) const;
    void ShowToolTip(const std::wstring& text);
    void PopupSysMnu(POINT at);
    // window state (skin_frame_window_state.cpp)
    void FrameWindowState(bool apply);
    void SetMenuSet(bool maximised);
    void RestorePlacement();
    void TB_GetDesktopWorkArea(long& left, long& top, long& width, long& height) const;
    void MaximizeToWorkArea(forms::Form& host);
    void ShowGrips(bool visible);
    // system menu (skin_frame_menu.cpp)
    void BuildSysMnu();
    std::wstring GetInfo(LCTYPE code) const;
    void SetMenuLanguage();
    void MnuSyst_Click(int index);
    void StartMenuMoveSize();
    forms::MenuItem& MnuSyst(int index) const;
    // layout (skin_frame_layout.cpp)
    void TitleBarHeightSetup();
    void AdjustTitleBarSpace(bool styleChange);
    std::int16_t GetTitleBarShift(std::int16_t limit) const;
    void ShiftHostLayout(double twips);
    void ApplyAllBackgrounds(long colour);
    void BorderStyleSetup();
    void CaptionBtnSetup();

    mutable ErrorReporter reporter_; // reporting changes nothing of the frame
    frame::FrameVisualStyle visualStyle_;
    WorkAreaQuery workArea_;
    LocaleInfoQuery localeInfo_;
    MenuPopup popup_;
    platform::unique_hcursor handCursor_; // made at the first hover of a caption button
    // The shared routines' failures (hook, leave tracking), reported under their own names.
    FailureReporter sharedFailures_;

    // The members of the frame, as every painter and handler names them.
    LeaveTracking m_Tracking; // m_bCanTrackLeave, m_bUser32Tracks, m_bMouseInside
    HookRegistry m_HookEntries;
    long m_BaseBarHeight = 0;
    long m_TitleBarHeight = 0;
    std::wstring m_Caption;
    long m_BtnOffsetY = 0;
    HICON m_HostIcon = nullptr; // the host's own icon, drawn and never owned
    std::int32_t m_ThemeColor = 0;
    std::wstring m_ThemeName;
    std::int32_t m_Style = 0;
    std::int16_t m_ResizeMode = 0;
    PlacementTwips m_NormalRect;
    long m_BarStartX = 0;
    std::int16_t m_HotButton = -1;
    std::int16_t m_LastHotButton = -1;
    bool m_MouseInBar = false;
    long m_CustomBackColor = 0;
    std::int32_t m_BackColorStyle = 0;
    std::int32_t m_BorderStyle = 0;
    bool m_MinButton = false;
    bool m_MaxButton = false;
    bool m_CloseButton = false;
    std::int32_t m_WindowState = 0;
    std::int16_t m_IconSize = 0;
    std::int16_t m_LastVisibleBtn = 0;
    long m_BaseDark = 0;
    long m_BaseLight = 0;
    bool basePairSet_ = false; // a theme has set m_BaseDark and m_BaseLight
    long m_DarkColor = 0;
    long m_LightColor = 0;
    long m_ColorFrom = 0;
    long m_ColorTo = 0;
    bool m_TallBarApplied = false;
    forms::Form* m_HostForm = nullptr;
    std::array<CaptionButton, 3> m_CaptionBtns;
    std::int16_t m_DownButton = 0;
    bool m_GripsCreated = false;
    bool m_HostMoveable = false;
    bool m_ChangeAllBackgrounds = false;
    bool m_HostAlive = false;
    bool m_HostActive = false;
    bool m_TitleBarShadow = false;
    std::int16_t m_PressedButton = -1;
    bool m_bIsNT = false;
    forms::PictureBox* m_picRight = nullptr;
    forms::PictureBox* m_picBottom = nullptr;
    forms::Menu SysMnu{L"SysMnu"};
    std::array<std::wstring, 9> m_MenuCaptions;
    std::wstring m_UserLanguage;
    bool m_MenuMoveMode = false;
    bool m_HandPointer = false;    // the control's pointer: the hand over a caption button
    bool m_SizeAllPointer = false; // the host's pointer after the menu's Move or Size, until the next press
    bool m_Maximizing = false;     // our own move onto the work area is running
    bool releasing_ = false;       // a button-up is being handled: its capture release ends no press
    bool barPressed_ = false;      // a left press on the bar, the one thing that starts a drag, not yet ended
    bool pictureOwed_ = false;     // the bar's picture was asked for while the frame had no width
};

// Makes "SkinFrame" a kind that window tables can name.
void RegisterSkinFrame();

} // namespace tarvolin::controls
