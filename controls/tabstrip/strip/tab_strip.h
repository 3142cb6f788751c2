#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "controls/common/hook_registry.h"
#include "controls/common/mouse_leave.h"
#include "controls/tabstrip/os_version.h"
#include "controls/tabstrip/paint/tab_colors.h"
#include "controls/tabstrip/paint/tab_paint.h"
#include "controls/tabstrip/paint/tab_record.h"
#include "controls/tabstrip/strip/tab_strip_look.h"
#include "controls/tabstrip/strip/tab_strip_site.h"
#include "forms/event.h"
#include "forms/property_bag.h"

namespace tarvolin::controls {

// The tab strip: a container whose tabs each own a horizontal band of its coordinate space. A
// control of tab k whose place on the page is at Left h stands at h + (ActiveTab - k) * band width,
// so a switch moves every contained control sideways by whole bands and only the active tab's
// controls lie on the page.
class TabStrip final : public HookCallback {
public:
    explicit TabStrip(TabStripSite& site, tabstrip::SystemQueries queries = {});
    TabStrip(const TabStrip&) = delete;
    TabStrip& operator=(const TabStrip&) = delete;

    // The window-message hook's call for the strip's own window and its host's.
    void zHook_Proc(bool bBefore, bool& bHandled, LRESULT& lReturn, HWND lng_hWnd, UINT uMsg, WPARAM wParam,
                    LPARAM lParam) override;

    // Tabs and switching.
    long TabCount() const { return static_cast<long>(m_aTabs.size()); }
    void SetTabCount(long lNewValue);
    long ActiveTab() const { return m_lActiveTab; }
    void SetActiveTab(long lNewValue);
    long LastActiveTab() const { return m_lLastActiveTab; }
    void InsertTab(long lAfterIndex, std::wstring sCaption = L"NewTab");
    void RemoveTab(long lIndex);
    // Places a control (each value -1 leaves that one as it is) on the page of tab lTabIndex, or of
    // the active tab with -1, and shows it.
    void AddControl(tabstrip::ContainedControl& ctrl, double lLeft = -1, double lTop = -1, double lWidth = -1,
                    double lHeight = -1, long lTabIndex = -1);
    // The same for a bare window, placed in pixels at the top of the z-order.
    void AddControl(HWND lhWnd, int lLeft, int lTop, int lWidth, int lHeight, long lTabIndex = -1);
    // The band width in twips, fixed when the strip is created or restored.
    long BandWidth() const { return m_lBandWidth; }

    // Captions, access keys, enabled flags.
    std::wstring TabCaption(long iTabIndex) const;
    void SetTabCaption(long iTabIndex, std::wstring sTabCaption);
    bool TabEnabled(long lTabIndex) const;
    void SetTabEnabled(long lTabIndex, bool bNewValue);
    // One character per tab key, for the host to route typed access keys here.
    const std::wstring& AccessKeys() const { return m_sAccessKeys; }
    void UserControl_AccessKeyPress(int& KeyAscii);

    // Pictures, one per tab; they stay with their index when tabs are inserted or removed.
    forms::PictureRef TabPicture(long lTabIndex) const;
    void SetTabPicture(long lTabIndex, forms::PictureRef oTabPicture);
    // Gives every tab the picture at its position in the list; a short list ends the filling at the
    // first tab it has no picture for, which is left without one.
    void CopyTabImagesFromImageList(const std::vector<forms::PictureRef>& oIml);
    // Releases tab Index's picture, or every picture with Index -1 and bRemoveAll.
    void RemoveTabImages(long Index = -1, bool bRemoveAll = true);

    // Colours (OLE colours, held as set), sizes and switches.
    OleColor ActiveTabBackEndColor() const { return look_.ActiveTabBackEndColor; }
    void SetActiveTabBackEndColor(OleColor lNewValue);
    OleColor ActiveTabBackStartColor() const { return look_.ActiveTabBackStartColor; }
    void SetActiveTabBackStartColor(OleColor lNewValue);
    const forms::FontDescription& ActiveTabFont() const { return look_.ActiveTabFont; }
    void SetActiveTabFont(const forms::FontDescription& oNewFont);
    OleColor ActiveTabForeColor() const { return look_.ActiveTabForeColor; }
    void SetActiveTabForeColor(OleColor lNewValue);
    long ActiveTabHeight() const { return look_.ActiveTabHeight; }
    void SetActiveTabHeight(long lNewValue);
    OleColor BottomRightInnerBorderColor() const { return look_.BottomRightInnerBorderColor; }
    void SetBottomRightInnerBorderColor(OleColor lNewValue);
    OleColor DisabledTabBackColor() const { return look_.DisabledTabBackColor; }
    void SetDisabledTabBackColor(OleColor lNewValue);
    OleColor DisabledTabForeColor() const { return look_.DisabledTabForeColor; }
    void SetDisabledTabForeColor(OleColor lNewValue);
    bool Enabled() const;
    void SetEnabled(bool bNewValue);
    OleColor FocusedColor() const { return look_.FocusedColor; }
    void SetFocusedColor(OleColor lNewValue);
    void SetFont(const forms::FontDescription& oNewFont);
    OleColor ForeColor() const { return look_.ForeColor; }
    void SetForeColor(OleColor lNewValue);
    OleColor HoverColor() const { return look_.HoverColor; }
    void SetHoverColor(OleColor lNewValue);
    OleColor InActiveTabBackEndColor() const { return look_.InActiveTabBackEndColor; }
    void SetInActiveTabBackEndColor(OleColor lNewValue);
    OleColor InActiveTabBackStartColor() const { return look_.InActiveTabBackStartColor; }
    void SetInActiveTabBackStartColor(OleColor lNewValue);
    const forms::FontDescription& InActiveTabFont() const { return look_.InActiveTabFont; }
    void SetInActiveTabFont(const forms::FontDescription& oNewFnt);
    OleColor InActiveTabForeColor() const { return look_.InActiveTabForeColor; }
    void SetInActiveTabForeColor(OleColor lNewValue);
    long InActiveTabHeight() const { return look_.InActiveTabHeight; }
    void SetInActiveTabHeight(long lNewValue);
    OleColor OuterBorderColor() const { return look_.OuterBorderColor; }
    void SetOuterBorderColor(OleColor lNewValue);
    long PictureAlign() const { return look_.PictureAlign; }
    void SetPictureAlign(long iNewValue);
    OleColor PictureMaskColor() const { return look_.PictureMaskColor; }
    void SetPictureMaskColor(OleColor lNewColor);
    long PictureSize() const { return look_.PictureSize; }
    void SetPictureSize(long iNewSize);
    bool ShowFocusRect() const { return look_.ShowFocusRect; }
    void SetShowFocusRect(bool bNewValue);
    OleColor TabStripBackColor() const { return look_.TabStripBackColor; }
    void SetTabStripBackColor(OleColor lNewValue);
    long TabStyle() const { return look_.TabStyle; }
    void SetTabStyle(long enmNewStyle);
    long TabTheme() const { return look_.TabTheme; }
    void SetTabTheme(long enmNewTheme);
    OleColor TopLeftInnerBorderColor() const { return look_.TopLeftInnerBorderColor; }
    void SetTopLeftInnerBorderColor(OleColor lNewValue);
    bool UseControlBox() const { return look_.UseControlBox; }
    void SetUseControlBox(bool NewValue);
    bool UseFocusedColor() const { return look_.UseFocusedColor; }
    void SetUseFocusedColor(bool bNewValue);
    bool UseMaskColor() const { return look_.UseMaskColor; }
    void SetUseMaskColor(bool bNewValue);
    bool UseMouseWheelScroll() const { return look_.UseMouseWheelScroll; }
    void SetUseMouseWheelScroll(bool bValue);
    bool UseThemeDetection() const { return look_.UseThemeDetection; }
    void SetUseThemeDetection(bool bNewValue);
    long XRadius() const { return look_.XRadius; }
    void SetXRadius(long iNewValue);
    long YRadius() const { return look_.YRadius; }
    void SetYRadius(long iNewValue);

    // The window and its surface.
    HWND hWnd() const;
    HDC hDC() const;
    int ScaleWidth() const;
    int ScaleHeight() const;
    void Cls();

    // Colour themes and visual styles.
    void ResetColorsToDefault();
    void ResetAllColors();
    // The visual style's colour-scheme name, "None" or "UxTheme_Error".
    std::wstring GetThemeInfo() const;
    bool IsWinXP() const;
    long GetRGBFromOLE(OleColor lOleColor) const;

    // The one entry of every redraw; nothing while a redraw or a switch holds the busy flag.
    void Refresh();
    // The painters Refresh runs, onto the surface; a host may call them too.
    void DrawTabs();
    void DrawTabsPropertyPages();
    // TabStyle 0; its theme-2 row is the PropertyPages row.
    void DrawTabsTabbedDialog();
    void DrawBackgroundPropertyPages();
    void DrawBackgroundTabbedDialog();
    // The whole bitmap stretched into the rectangle, pixels of lTransColor (an RGB value) left out.
    void DrawImage(HDC lDestHDC, HBITMAP lhBmp, COLORREF lTransColor, int iLeft, int iTop, int iWidth,
                   int iHeight) const;
    // The tabs with their rectangles as the last paint laid them out.
    const std::vector<TabRecord>& Tabs() const { return m_aTabs; }
    std::wstring Version(bool bDateTime) const;
    // The system's file-open dialog; sFilter pairs names and patterns with "|". Empty when cancelled.
    std::wstring ShowFileOpenDialog(HWND lhWndOwner, const std::wstring& sInitDir = {},
                                    const std::wstring& sFilter = {}) const;

    // Input, as the control hands it on from the run time: Button and Shift 1/2/4, X and Y in pixels.
    void UserControl_Click();
    void UserControl_DblClick();
    void UserControl_GotFocus();
    void UserControl_LostFocus();
    // Arrows and Ctrl+PgDn/PgUp step to the neighbouring tab (wrapping), then KeyDown.
    void UserControl_KeyDown(int& KeyCode, int& Shift);
    void UserControl_KeyPress(int& KeyAscii);
    void UserControl_KeyUp(int& KeyCode, int& Shift);
    // MouseDown, then a left press on an enabled tab selects it.
    void UserControl_MouseDown(int Button, int Shift, float X, float Y);
    void UserControl_MouseMove(int Button, int Shift, float X, float Y);
    void UserControl_MouseUp(int Button, int Shift, float X, float Y);
    // The hover mark's poll step, for every timer message of the strip's window: the mark goes
    // once the pointer has left it (its edges count as inside).
    void TimerEvent();
    // Toggles the focus rectangle around the active tab's caption (an XOR frame).
    void ShowHideFocus();
    bool IsFocused() const;

    // Life cycle, run by the host.
    void UserControl_InitProperties();
    void UserControl_ReadProperties(const forms::PropertyBag& PropBag);
    void UserControl_WriteProperties(forms::PropertyBag& PropBag) const;
    void UserControl_Show();
    void UserControl_Terminate();

    // Events, in the order the host binds them.
    forms::Event<short /*iNewActiveTab*/, bool& /*bCancel*/> BeforeTabSwitch;
    forms::Event<short /*lLastActiveTab*/> TabSwitch;
    forms::Event<> Click;
    forms::Event<> ControlBoxEnter;
    forms::Event<> ControlBoxExit;
    forms::Event<float /*X*/, float /*Y*/> ControlBoxHover;
    forms::Event<float /*X*/, float /*Y*/> ControlBoxMouseDown;
    forms::Event<float /*X*/, float /*Y*/> ControlBoxMouseUp;
    forms::Event<> DblClick;
    forms::Event<short& /*KeyCode*/, short& /*Shift*/> KeyDown;
    forms::Event<short& /*KeyCode*/, short& /*Shift*/> KeyUp;
    forms::Event<short& /*KeyAscii*/> KeyPress;
    forms::Event<short /*Button*/, short /*Shift*/, float /*X*/, float /*Y*/> MouseDown;
    forms::Event<short /*Button*/, short /*Shift*/, float /*X*/, float /*Y*/> MouseMove;
    forms::Event<short /*Button*/, short /*Shift*/, float /*X*/, float /*Y*/> MouseUp;
    forms::Event<long /*ActiveTab*/, float /*X*/, float /*Y*/> MouseHover;
    forms::Event<> MouseScrollUp;
    forms::Event<> MouseScrollDown;
    forms::Event<long /*AfterTabIndex*/> TabInsert;
    forms::Event<long /*TabIndex*/> TabRemove;
    forms::Event<> AfterCompleteInit;
    forms::Event<> MouseEnter;
    forms::Event<> MouseLeave;
    forms::Event<const std::wstring& /*sStatus*/> status;

private:
    // The full switch of the ActiveTab setter, events included.
    void SwitchTo(long v);
    // Moves the contained controls from the active tab's layout to tab v's, and makes v active;
    // no event, no notice. Insert, remove, a shrinking count and the end of life use it.
    void MoveTo(long v);
    void pShiftContainedControls(long v);
    void pInsertTab(long after, std::wstring caption);
    void pRemoveTab(long index);
    // The band a control stands in: the tab whose page place for it lies in [0, band width).
    long BandOf(double left) const;
    void pHandleTabCount(long count);
    // Stores a caption and takes its access key from it; a lone "&" at the end marks no key.
    void AssignCaption(TabRecord& tab, std::wstring caption);
    void pAssignAccessKeys();
    void pReleaseTabPictures();
    void SetBandWidth();
    // The surface's background colour, the page colour the painters set; saved under "BackColor".
    OleColor BackColor() const { return look_.BackColor; }
    void SetBackColor(OleColor lNewValue);
    TabRecord AryTabs(long& index) const;
    void SetAryTabs(long index, const TabRecord& record);
    // Clear, page, tabs, all under the busy flag, so that nothing a paint does starts a redraw.
    void pDrawMe();
    // The sizes every painter draws from: the surface in pixels and the largest picture.
    void pGetCachedProperties();
    void DrawBackground();
    void DrawControlBox(tabstrip::CloseBoxState state, long tab);
    // The hover and focus marks over m_rcMark; drawn twice they are gone.
    void pDrawOverXOred();
    void pDrawOverXOredProperty();
    void pDrawOverXOredTabbed();
    // The painters' last step in themes 1 and 4: the mark over the active tab. A paint covers a
    // hover mark, so the poll that would take it away ends here.
    void pMarkActiveTab();
    void pHandleMouseMove(int Button, int Shift, float X, float Y);
    // The hover mark over tab m_lHoverTab, and the poll that takes it away; procedure names the caller's style.
    void pDrawOnMouseOver(const wchar_t* procedure);
    // Starts (or restarts) the poll timer, or stops it with 0; failures are ignored.
    void pSetHoverTimer(UINT interval) const;
    void ShowHideFocusPropertyPages();
    void ShowHideFocusTabbedDialog();
    // Toggles the frame at rc in the active tab's caption colour and shows it.
    void ToggleFocusFrame(const RECT& rc);
    tabstrip::TabPaint PaintInput(HDC dc, long style) const;

    // Input and the hook.
    void pHandleMouseDown(int Button, int Shift, float X, float Y);
    void ScrollTabs(long delta);
    void pShowHideFocus();
    // At the end of the restore in a running program: the own window and the host window.
    void pStartHooks();
    void pOwnWindowMessage(bool bBefore, UINT uMsg, WPARAM wParam, LPARAM lParam);
    void pHostWindowMessage(UINT uMsg);
    void pCloseBoxHover();
    // A close box entered (inside) or left: the events and the box's look.
    void pCloseBoxStep(long tab, bool inside);
    void pCloseBoxClick(bool down);
    long pCloseBoxAt(POINT pt) const;

    // Holds the busy flag for a scope and gives it back as it was.
    class BusyScope {
    public:
        explicit BusyScope(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
        ~BusyScope() { flag_ = was_; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        bool& flag_;
        bool was_;
    };

    // Stores a value, redraws and sends the change notice, as almost every setter does.
    template <class T> void StoreAndNotify(T TabStripLook::*member, T value, const wchar_t* name);

    TabStripSite& site_;
    tabstrip::SystemQueries queries_;
    TabStripLook look_;
    std::vector<TabRecord> m_aTabs;
    std::wstring m_sAccessKeys;
    long m_lActiveTab = 0;
    long m_lLastActiveTab = 0;
    long m_lHoverTab = 0;
    long m_lBandWidth = 10000;
    bool m_bCancelSwitch = false;
    bool m_bBusy = false;
    bool m_bInitComplete = false;

    // Drawing.
    tabstrip::SurfaceState m_surface; // the surface's own colours, apart from the public properties
    bool m_bSurfaceReady = false;     // m_surface has taken the restored colours
    bool m_bPageLatch = false;        // theme 3 paints its page after the tabs at the first redraw
    int m_lScaleWidth = 0, m_lScaleHeight = 0, m_lIconSize = 16;
    RECT m_rcMark{};
    bool m_bFocused = false;

    // Input.
    HookRegistry m_hooks{*this, L"TabStrip", kSilentHookPolicy};
    LeaveTracking m_tracking;
    bool m_bInCloseBox = false;
    bool m_bMoving = false; // the host was last reported moving, not sizing
    bool m_bMarkDrawn = false;
    POINT m_ptCursor{};      // the last hooked mouse message's place, client pixels
    long m_lPressedBox = -1; // the close box the left button went down on
};

} // namespace tarvolin::controls
