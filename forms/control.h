#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "forms/event.h"
#include "forms/geometry.h"
#include "forms/property_bag.h"
#include "forms/window.h"

namespace tarvolin::forms {

class Control;
class Form;

// What holds controls: a form, or a control that contains others (frame, picture box, user
// control). Contained controls are child windows of ContainerWindow, placed in twips from its
// client area's top left corner.
class ControlContainer {
public:
    virtual HWND ContainerWindow() const = 0;
    virtual Form* ContainerForm() const = 0;
    // The controls placed directly inside, in creation order.
    std::vector<Control*> ContainedControls() const;
    // False for a control that holds no others (a window table may not place controls in it).
    virtual bool AcceptsControls() const { return true; }

protected:
    ~ControlContainer() = default;
};

enum class Align { None = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };

// The base of every control placed on a form. The run time drives it through the protected
// virtual steps; a windowed control makes its window in CreateWindowIn, a windowless one
// (timer, line) makes none and hWnd() stays null.
class Control : public Window {
public:
    ~Control() override;

    const std::wstring& Name() const { return name_; }
    int Index() const { return index_; }  // place in a control array, -1 when not in one
    Form* HostForm() const { return form_; }
    ControlContainer* Container() const { return container_; }
    // Moves the control into another container of the same form; its twips place is kept.
    void SetContainer(ControlContainer& container);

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
    void SetRect(const TwipsRect& twips);
    // Where the window stands: Rect() in the container's client pixels.
    RECT PixelRect() const { return forms::PixelRect(rect_); }

    Align GetAlign() const { return align_; }
    void SetAlign(Align align);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop);
    const std::wstring& ToolTipText() const { return toolTipText_; }
    void SetToolTipText(std::wstring text);
    const std::wstring& Tag() const { return tag_; }
    void SetTag(std::wstring tag) { tag_ = std::move(tag); }

    // 0 brings the control to the front of its siblings, 1 sends it to the back; a lightweight control
    // moves only among the lightweight ones, under every windowed sibling.
    void ZOrder(int position = 0);
    void SetFocus();
    // Repaints the window now.
    virtual void Refresh();

    // The characters that reach OnAccessKey when typed (with Alt, or alone while a control that
    // takes no text has the focus); matched without regard to case.
    virtual std::wstring AccessKeys() const { return {}; }

protected:
    Control() = default;

    // A windowed control creates its window here, as a child of parent at pixels, with
    // ChildStyle(); windowless controls keep the default.
    virtual void CreateWindowIn(HWND parent, const RECT& pixels);
    // Life cycle, run by the form in this order at load: Initialize, then ReadProperties with the
    // window table's saved settings (InitProperties for a control added by code, a new instance),
    // then RectChanged (Resize); Terminate at unload, while every window still exists.
    // WriteProperties stores what ReadProperties reads.
    virtual void Initialize() {}
    virtual void InitProperties() {}
    virtual void ReadProperties(const PropertyBag& settings);
    virtual void WriteProperties(PropertyBag& settings) const;
    virtual void Terminate() {}
    // The twips rectangle changed, by code or because the window was moved by other means.
    virtual void RectChanged() {}
    // One of AccessKeys() was typed; keyAscii is the character as typed.
    virtual void AccessKeyPressed(int& keyAscii);
    // The form's back colour, fore colour, font or run mode changed (its name), or the extender's Default.
    virtual void AmbientChanged(const std::wstring& /*name*/) {}
    // The form became visible.
    virtual void FormShown() {}

    // Raises one of the control's events inside a dispatch into the control, so that a handler that
    // unloads the form (a message box's button) frees the control only after the raise. False when
    // the control's life ended: the caller then returns without touching the control.
    template <class... Params, class... Args> bool RaiseEvent(const Event<Params...>& event, Args&&... args) {
        const AliveToken token = Token();
        DispatchScope scope(*this);
        event.Raise(std::forward<Args>(args)...);
        return token.Alive();
    }

    // Visible or Enabled was set: for a control whose state lives outside a window of its own (a
    // timer's ticks, a line its container draws).
    virtual void VisibleChanged() {}
    virtual void EnabledChanged() {}

    // WS_CHILD, WS_CLIPSIBLINGS and the bits of Visible, Enabled and TabStop.
    DWORD ChildStyle() const;
    // Makes the window again through CreateWindowIn (for a style only creation takes), in the same
    // place among its siblings and with its tool tip.
    void RecreateWindow();
    // True for a control that stands for one painted on its container (a label, an image): its window
    // lies under every windowed sibling, as the container's own drawing would.
    virtual bool Lightweight() const { return false; }
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // The window moved or took the focus: the form sees to it that the focus is not left out of sight.
    void FocusMayHaveLeftSight();

private:
    friend class Form;
    void PlaceWindow();
    // Puts the window at the top or the bottom of its layer among its siblings. Each new window goes on
    // top, so siblings stack in the order they were made: a later one lies above an earlier one.
    void Stack(bool onTop);

    void ReadExtender(const PropertyBag& settings);

    Form* form_ = nullptr;
    const PropertyBag* savedSettings_ = nullptr;  // from the window table; null for a new instance
    ControlContainer* container_ = nullptr;
    std::wstring name_;
    int index_ = -1;
    TwipsRect rect_;
    Align align_ = Align::None;
    bool visible_ = true;
    bool enabled_ = true;
    bool tabStop_ = true;
    bool placing_ = false;  // our own SetWindowPos is under way
    std::wstring toolTipText_;
    std::wstring tag_;
};

} // namespace tarvolin::forms
