#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/control.h"
#include "forms/error.h"
#include "forms/event.h"
#include "forms/font.h"
#include "forms/geometry.h"
#include "forms/loaded_forms.h"
#include "forms/property_bag.h"
#include "forms/window.h"
#include "platform/open_boxes.h"
#include "platform/window_holds.h"

namespace tarvolin::forms {

// 0 borderless (WS_POPUP, as framed windows are stored), 1 fixed single, 2 sizable, 3 fixed dialog.
enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3 };
enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };
// CenterOwner without an owner in sight centres on the screen's work area.
enum class StartUpPosition { Manual = 0, CenterOwner = 1, CenterScreen = 2 };
// Why a form is asked to unload (the QueryUnload reason).
enum class UnloadMode { ControlMenu = 0, Code = 1, AppWindows = 2, TaskManager = 3 };

// A top-level window. It is created hidden, before its controls; Unload asks QueryUnload and
// Unload, terminates the controls, then destroys the window. A form can be loaded again after an
// unload: its controls come back from its definition (AddControl before Load, or a window table).
struct WindowDefinition;

// The window class of every form, in every copy of the program.
inline constexpr wchar_t kFormWindowClass[] = L"TarvolinForm";

class Form : public Window, public ControlContainer {
public:
    explicit Form(std::wstring name);
    // A form built from a window table, which must outlive it (window tables are static data).
    // The table's own properties are taken here, its controls at every load.
    Form(std::wstring name, const WindowDefinition& definition);
    Form(std::wstring name, const WindowDefinition&& definition) = delete;  // a temporary table would dangle
    ~Form() override;

    const std::wstring& Name() const { return name_; }

    // Creates the window (hidden) and its controls (the table's, then CreateControls'), restores
    // their settings, then raises Load. Nothing when loaded.
    void Load();
    bool Loaded() const { return loaded_; }
    // Loads when needed and shows. Modal: disables the program's other windows and runs a message
    // loop until the form is hidden or unloaded. The owner (or, modal, the active form) keeps the
    // form above it. Not modal, the form comes to the front with the keyboard, also when it was in sight
    // already, unless it waits behind what holds it: a box up, a form that keeps it disabled (BringForward).
    void Show(bool modal = false, Form* owner = nullptr);
    void Hide();
    // QueryUnload(cancel, mode), Unload(cancel), the controls' Terminate, then the window goes.
    // False when a handler cancelled.
    bool Unload(UnloadMode mode = UnloadMode::Code);
    bool Visible() const;
    bool Modal() const { return modal_; }

    const std::wstring& Caption() const { return caption_; }
    void SetCaption(std::wstring caption);
    HICON Icon() const { return icon_; }
    void SetIcon(HICON icon);  // not owned: the caller keeps the icon alive

    // Outer placement on the screen, in twips.
    const TwipsRect& Rect() const { return rect_; }
    double Left() const { return rect_.left; }
    double Top() const { return rect_.top; }
    double Width() const { return rect_.width; }
    double Height() const { return rect_.height; }
    void SetLeft(double twips);
    void SetTop(double twips);
    void SetWidth(double twips);
    void SetHeight(double twips);
    void Move(double left, std::optional<double> top = {}, std::optional<double> width = {},
              std::optional<double> height = {});
    // The client area in twips.
    double ScaleWidth() const;
    double ScaleHeight() const;

    WindowState GetWindowState() const;
    void SetWindowState(WindowState state);
    BorderStyle GetBorderStyle() const { return borderStyle_; }
    void SetBorderStyle(BorderStyle style);
    bool MaxButton() const { return maxButton_; }
    void SetMaxButton(bool shown);
    bool MinButton() const { return minButton_; }
    void SetMinButton(bool shown);
    bool ControlBox() const { return controlBox_; }
    void SetControlBox(bool shown);
    bool ShowInTaskbar() const { return showInTaskbar_; }
    void SetShowInTaskbar(bool shown);
    // No form of ours is a child of a multiple-document window.
    bool MDIChild() const { return false; }
    // Whether the form sees the typed characters before its controls (KeyPress).
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool preview) { keyPreview_ = preview; }
    // Whether the user may move the window (read by a frame control that drags it).
    bool Moveable() const { return moveable_; }
    void SetMoveable(bool moveable) { moveable_ = moveable; }
    StartUpPosition GetStartUpPosition() const { return startUpPosition_; }
    void SetStartUpPosition(StartUpPosition position) { startUpPosition_ = position; }
    // An OLE colour (a system-colour index with the top bit set); painted on WM_ERASEBKGND.
    OleColor BackColor() const { return backColor_; }
    void SetBackColor(OleColor oleColor);
    // False also while something holds the window disabled (a box, a form that keeps it behind itself);
    // SetEnabled(true) ends only the form's own hold.
    bool Enabled() const;
    void SetEnabled(bool enabled);
    // Keeps the other form disabled until this one unloads, and stands in front of it meanwhile (it takes it
    // as its owner), as a box stands in front of the window it was opened over.
    void KeepDisabledBehind(Form& other);
    OleColor ForeColor() const { return foreColor_; }
    void SetForeColor(OleColor oleColor);
    // The font object the controls take as their ambient font (each a copy of it).
    const FontRef& Font() const { return font_; }
    void SetFont(FontRef font);
    // False for a design surface: user controls then set up no run-time behaviour (hooks).
    bool UserMode() const { return userMode_; }
    void SetUserMode(bool userMode);

    // Controls, in creation order. A control added to a loaded form gets its window at once.
    Control& AddControl(std::unique_ptr<Control> control, std::wstring name, int index = -1,
                        ControlContainer* container = nullptr);
    // Terminates the control, removes its window and frees it once no dispatch into it runs.
    void RemoveControl(Control& control);
    std::vector<Control*> Controls() const;
    // Names match without regard to case; index -1 for a control outside an array.
    Control* FindControl(std::wstring_view name, int index = -1) const;
    template <class T> T& Get(std::wstring_view name, int index = -1) const {
        if (auto* control = dynamic_cast<T*>(FindControl(name, index))) return *control;
        throw RuntimeError(kSubscriptOutOfRange, RuntimeError::StandardDescription(kSubscriptOutOfRange),
                           name_ + L"." + std::wstring(name));
    }

    // Routes a typed access key to the first enabled, visible control in sight that declares it. True
    // when one took it.
    bool RouteAccessKey(int keyAscii);
    // Moves the focus to the next (or previous) tab stop, as the Tab key does; from the form itself to the first.
    void FocusNextControl(bool forward);
    // Takes the focus off a control that went out of sight (`InSight`), as FocusAwayFrom does.
    void KeepFocusInSight();
    // Takes the focus, when it or a window inside it holds it, off a window that can no longer keep it (about
    // to be disabled or hidden): to the nearest container around it that takes the focus and stands in sight
    // (a tab strip), else to the form itself; never to another control, on which a key pressed again would act.
    void FocusAwayFrom(HWND leaving);

    HWND ContainerWindow() const override { return hWnd(); }
    Form* ContainerForm() const override { return const_cast<Form*>(this); }

    Event<> LoadEvent;
    // A character typed in the form or any of its controls, with KeyPreview; setting it to 0 swallows it.
    Event<int& /*keyAscii*/> KeyPress;
    Event<> Activate;
    Event<> Deactivate;
    Event<> Resize;
    Event<bool& /*cancel*/, UnloadMode> QueryUnload;
    Event<bool& /*cancel*/> UnloadEvent;
    // Windows ends the session (log-off, shutdown, restart): it first asks every top-level window, which
    // raises QueryUnload with AppWindows (a cancel answers no), then tells each whether the end goes on.
    // On a true ending the system ends the program after the handler, without an unload.
    Event<bool /*ending*/> EndSession;
    // Button 1/2/4, Shift 1/2/4, X and Y in twips. The tray icon's callback arrives here: its
    // mouse message is X divided by the twips per pixel.
    Event<int /*button*/, int /*shift*/, float /*x*/, float /*y*/> MouseMove;
    // Another copy of the program asked this form to come to the front (AskToComeForward): a handler shows
    // the form as it should come back, and then a shown form takes the foreground.
    Event<> ComeForward;
    // The shell's taskbar was made anew (the shell started again, or came up after the program): it holds
    // none of the program's tray icons.
    Event<> TaskbarCreated;

protected:
    // Builds the controls of a load; the default adds none beyond those added before Load.
    virtual void CreateControls() {}
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnHandleDestroyed() override;

private:
    friend class Control;

    DWORD WindowStyle() const;
    DWORD WindowExStyle() const;
    // The client area's size: the window's, else the stored size less the frame the styles give it.
    TwipsRect ClientTwips() const;
    void ApplyStyles();
    void PlaceWindow();
    void SyncRectFromWindow();
    void AddDefinedControls();
    void MakeControlWindow(Control& control);
    void LayoutAligned();
    void ApplyStartUpPosition(HWND owner);
    LRESULT HandleActivate(WPARAM wParam, LPARAM lParam);
    // Where the focus goes for a window of the form that should have it: the window itself while it can hold
    // it (it and what holds it enabled, in sight), else FocusAround it; the first tab stop for none.
    HWND FocusTarget(HWND wanted) const;
    // The nearest container around the window that takes the focus, else the form.
    HWND FocusAround(HWND leaving) const;
    void CheckFocusInSightLater();
    bool HandleComeForward();
    void RunModal();
    void RunModalLoop();
    void EndModal();
    void DestroyAfterUnload();
    void ReleaseHolds();
    void NotifyAmbient(const std::wstring& name);
    void UpdateToolTip(Control& control);
    void RelayToolTip(HWND from, UINT msg, WPARAM wParam, LPARAM lParam);

    std::wstring name_;
    const WindowDefinition* definition_ = nullptr;
    std::wstring caption_;
    HICON icon_ = nullptr;
    TwipsRect rect_{0, 0, 4800, 3600};
    WindowState windowState_ = WindowState::Normal;
    BorderStyle borderStyle_ = BorderStyle::Sizable;
    StartUpPosition startUpPosition_ = StartUpPosition::Manual;
    bool maxButton_ = true;
    bool minButton_ = true;
    bool controlBox_ = true;
    bool showInTaskbar_ = true;
    bool moveable_ = true;
    bool keyPreview_ = false;
    bool enabled_ = true;
    OleColor backColor_ = 0x8000000F;  // button face
    OleColor foreColor_ = 0x80000012;  // button text
    FontRef font_;
    Event<const std::wstring&>::Connection fontConnection_ = 0;
    bool userMode_ = true;
    bool loaded_ = false;
    bool loading_ = false;
    bool unloading_ = false;
    bool modal_ = false;
    bool shownOnce_ = false;
    bool placing_ = false;
    int resizeCount_ = 0;
    std::optional<platform::OpenBox> openBox_;  // while it is up as a modal box
    platform::WindowHold ownHold_;              // while Enabled is False
    std::vector<platform::WindowHold> holds_;   // the forms it keeps disabled behind itself
    HWND toolTip_ = nullptr;
    HWND lastFocus_ = nullptr; // the focus when the form was last deactivated, the form itself included
    static constexpr UINT kFocusCheckMessage = WM_APP + 1; // posted by CheckFocusInSightLater
    HWND focusCheckPostedTo_ = nullptr;
    std::vector<std::unique_ptr<Control>> controls_;
};

} // namespace tarvolin::forms
