/*
 * Runs the life of a form and of the controls it owns. Load makes the window, then takes the
 * controls together through each step in turn: windows, Initialize, settings, RectChanged;
 * LoadEvent comes last. Unload asks two events for leave before it tears anything down, while the
 * destructor and a destruction from outside skip the asking and join at EndLife, EndModal and
 * DestroyAfterUnload. loaded_, loading_ and unloading_ keep these paths from running into one
 * another. Ambient changes reach the controls only while loaded_ is set.
 */
#include "forms/form.h"

#include <algorithm>
#include <cwctype>

#include "forms/boundary.h"
#include "forms/control_kinds.h"
#include "forms/window_definition.h"
#include "platform/front_window.h"

namespace tarvolin::forms {

namespace {

bool SameName(std::wstring_view a, std::wstring_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
               return std::towlower(x) == std::towlower(y);
           });
}

// The Chinese system's own dialog font.
FontDescription DefaultFont() { return {L"宋体", 9}; }

} // namespace

Form::Form(std::wstring name) : Window(false), name_(std::move(name)) { SetFont(Font::Create(DefaultFont())); }

Form::Form(std::wstring name, const WindowDefinition& definition)
    : Window(false),
      name_(std::move(name)),
      definition_(&definition),
      caption_(definition.caption),
      rect_(definition.rect),
      borderStyle_(definition.borderStyle),
      startUpPosition_(definition.startUpPosition),
      maxButton_(definition.maxButton),
      minButton_(definition.minButton),
      controlBox_(definition.controlBox),
      showInTaskbar_(definition.showInTaskbar),
      moveable_(definition.moveable),
      backColor_(definition.backColor),
      foreColor_(definition.foreColor) {
    FontDescription font = DefaultFont();
    // The defined size counts only together with a name; without one the default font keeps its
    // own size.
    if (!definition.fontName.empty()) font = {definition.fontName, definition.fontSize};
    SetFont(Font::Create(std::move(font)));
}

Form::~Form() {
    // The font is shared and may outlive the form, and its handler holds a bare this pointer.
    if (font_) font_->Changed.Disconnect(fontConnection_);
    if (loaded_) {
        // no events from a destructor: terminate and destroy as an external DestroyWindow would
        unloading_ = true;
        EndLife();
        EndModal();
        DestroyAfterUnload();
    }
}

void Form::Load() {
    // loading_ also stops a nested Load, started by code that runs during the steps below, from
    // making a second window.
    if (loaded_ || loading_) return;
    loading_ = true;
    BeginLife();
    RegisterWindowClass(kFormWindowClass, CS_DBLCLKS);
    const RECT pixels = forms::PixelRect(rect_);
    if (!CreateHandle(WindowExStyle(), kFormWindowClass, caption_.c_str(), WindowStyle(), pixels, nullptr)) {
        // Cleared before the throw, so that a later Load can try again.
        loading_ = false;
        EndLife();
        throw RuntimeError(kInvalidProcedureCall, L"The window of " + name_ + L" cannot be created", name_);
    }
    if (icon_) SetIcon(icon_);
    if (!enabled_) ownHold_ = platform::WindowHold(hWnd());
    try {
        AddDefinedControls();
        CreateControls();
        // One loop for each step, so when any control's Initialize runs, the windows of all of
        // them have been made. Containers stand before their contents in the list, so a parent
        // window is there when its child needs it.
        for (auto& control : controls_) MakeControlWindow(*control);
        for (auto& control : controls_) control->Initialize();
        for (auto& control : controls_) {
            if (control->savedSettings_) control->ReadProperties(*control->savedSettings_);
            else control->InitProperties();
        }
        // Runs even for controls whose rectangle never changed, as their first notice of their
        // size. LayoutAligned then calls it again for those it moves.
        for (auto& control : controls_) control->RectChanged();
        LayoutAligned();
    } catch (...) {
        // a control that cannot be made or restored fails the whole load, and leaves nothing behind
        EndLife();
        // loaded_ is still false here, so OnHandleDestroyed returns at once and does not start an
        // unload.
        DestroyHandle();
        for (auto& control : controls_) Retire(std::move(control));
        controls_.clear();
        loading_ = false;
        throw;
    }
    detail::NoteFormLoaded(*this);
    loaded_ = true;
    loading_ = false;
    // Raised with the flags already set: a handler may add controls, which come to life at once,
    // or unload the form. No member is touched afterwards, because the form may be gone by then.
    LoadEvent.Raise();
}

bool Form::Visible() const { return hWnd() && IsWindowVisible(hWnd()); }

bool Form::Unload(UnloadMode mode) {
    if (!loaded_) return true;
    // An Unload called while one is tearing the form down, as from a control's Terminate, is
    // refused.
    if (unloading_) return false;
    const AliveToken token = Token();
    bool cancel = false;
    QueryUnload.Raise(cancel, mode);
    if (!token) return true;  // a handler unloaded the form itself
    if (cancel) return false;
    // The second event can still cancel, and up to this point nothing has been torn down.
    UnloadEvent.Raise(cancel);
    if (!token) return true;
    if (cancel) return false;

    unloading_ = true;
    EndLife();
    EndModal();
    DestroyAfterUnload();
    return true;
}

void Form::DestroyAfterUnload() {
    // the forms it held are enabled before its window goes, or the system activates another program
    ReleaseHolds();
    // Last added goes first, so a control placed by the definition terminates before the container
    // that holds it.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        Control& control = **it;
        DispatchScope scope(control);
        // A Terminate that throws is reported, and the remaining controls still get theirs.
        Guarded([&control] { control.Terminate(); });
    }
    loaded_ = false;
    platform::OwnedWindowsOutlive(hWnd());
    DestroyHandle();  // the child windows go with it
    toolTip_ = nullptr;
    // The form's list is emptied before any control is retired, so code that runs meanwhile finds
    // none through Controls or FindControl.
    std::vector<std::unique_ptr<Control>> controls = std::move(controls_);
    controls_.clear();
    for (auto& control : controls) Retire(std::move(control));
    // With all flags down again the same object can be loaded anew.
    unloading_ = false;
    shownOnce_ = false;
    detail::NoteFormUnloaded(*this);
}

void Form::SetCaption(std::wstring caption) {
    caption_ = std::move(caption);
    if (hWnd()) SetWindowTextW(hWnd(), caption_.c_str());
}

void Form::SetIcon(HICON icon) {
    icon_ = icon;
    // Before the window exists the icon is only remembered; Load calls this method again with it.
    if (!hWnd()) return;
    SendMessageW(hWnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageW(hWnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

void Form::SetBackColor(OleColor oleColor) {
    backColor_ = oleColor;
    if (hWnd()) InvalidateRect(hWnd(), nullptr, TRUE);
    NotifyAmbient(L"BackColor");
}

void Form::SetForeColor(OleColor oleColor) {
    foreColor_ = oleColor;
    NotifyAmbient(L"ForeColor");
}

void Form::SetFont(FontRef font) {
    if (!font) return;
    // Leaves the old font before taking the new one; otherwise changes to a font no longer in use
    // would still reach the controls. Setting the same font again just renews the connection.
    if (font_) font_->Changed.Disconnect(fontConnection_);
    font_ = std::move(font);
    fontConnection_ = font_->Changed.Connect([this](const std::wstring&) { NotifyAmbient(L"Font"); });
    NotifyAmbient(L"Font");
}

void Form::SetUserMode(bool userMode) {
    userMode_ = userMode;
    NotifyAmbient(L"UserMode");
}

void Form::NotifyAmbient(const std::wstring& name) {
    if (!loaded_) return;
    const AliveToken token = Token();
    // Controls returns a copy, so a control added by AmbientChanged does not upset the loop. The
    // token check ends it when the form's life is over, since the remaining pointers may then be
    // stale.
    for (Control* control : Controls()) {
        DispatchScope scope(*control);
        control->AmbientChanged(name);
        if (!token) return;
    }
}

Control& Form::AddControl(std::unique_ptr<Control> control, std::wstring name, int index, ControlContainer* container) {
    // Taken before the pointer is moved into the list. It stays valid when the list grows, because
    // only the owning pointers move, not the controls.
    Control& added = *control;
    added.form_ = this;
    added.container_ = container ? container : this;
    added.name_ = std::move(name);
    added.index_ = index;
    controls_.push_back(std::move(control));
    // Before that, the control is merely stored, and Load takes it through the same steps later.
    if (loaded_) {
        // added while the form runs (or by a load handler): its life starts at once
        MakeControlWindow(added);
        added.Initialize();
        added.InitProperties();
        added.RectChanged();
    }
    return added;
}

void Form::AddDefinedControls() {
    if (!definition_) return;
    for (const ControlDefinition& entry : definition_->controls) {
        ControlContainer* container = this;
        if (!entry.container.empty()) {
            // "Name" or "Name(index)"
            std::wstring_view name = entry.container;
            int index = -1;
            if (const size_t open = name.find(L'('); open != std::wstring_view::npos && name.back() == L')') {
                // For "Frame1(2)" open is 6 and the size 9, so the number is the 9 - 6 - 2 = 1
                // character from position 7, giving index 2, and the name becomes "Frame1". Text
                // that is no number makes stoi throw, which fails the load.
                index = std::stoi(std::wstring(name.substr(open + 1, name.size() - open - 2)));
                name = name.substr(0, open);
            }
            // Finds only controls added so far, so an entry must come after its container. The
            // cast gives null both for a missing control and for one that is no container.
            container = dynamic_cast<ControlContainer*>(FindControl(name, index));
            if (!container || !container->AcceptsControls())
                throw RuntimeError(kInvalidProcedureCall, L"No container " + entry.container + L" before " + entry.name,
                                   name_);
        }
        std::unique_ptr<Control> control = CreateControlOfKind(entry.kind);
        // Set directly, not through SetRect, so RectChanged does not run before Initialize.
        control->rect_ = entry.rect;
        control->ReadExtender(entry.settings);
        // Points into the definition, which therefore has to outlive its use by the form.
        control->savedSettings_ = &entry.settings;
        AddControl(std::move(control), entry.name, entry.index, container);
    }
}

void Form::MakeControlWindow(Control& control) {
    if (control.hWnd()) return;
    // A container that has no window of its own leaves its contents on the form's window.
    HWND parent = control.container_ ? control.container_->ContainerWindow() : hWnd();
    control.CreateWindowIn(parent ? parent : hWnd(), control.PixelRect());
    control.Stack(true);  // a control made later lies above those made before it
    UpdateToolTip(control);
}

void Form::RemoveControl(Control& control) {
    auto it = std::find_if(controls_.begin(), controls_.end(), [&](const auto& c) { return c.get() == &control; });
    if (it == controls_.end()) return;
    {
        // The block ends the scope, which refers to the control, before the control is handed to
        // Retire.
        DispatchScope scope(control);
        Guarded([&control] { control.Terminate(); });
        control.DestroyHandle();
    }
    std::unique_ptr<Control> removed = std::move(*it);
    controls_.erase(it);
    Retire(std::move(removed));
}

std::vector<Control*> Form::Controls() const {
    std::vector<Control*> all;
    all.reserve(controls_.size());
    for (const auto& control : controls_) all.push_back(control.get());
    return all;
}

Control* Form::FindControl(std::wstring_view name, int index) const {
    // The index has to match as well: with the default -1 a member of a control array is not found
    // by name alone.
    for (const auto& control : controls_)
        if (control->index_ == index && SameName(control->name_, name)) return control.get();
    return nullptr;
}

void Form::LayoutAligned() {
    const double width = ScaleWidth(), height = ScaleHeight();
    for (const auto& control : controls_) {
        Control& c = *control;
        // Controls inside a frame or another container are not aligned to the form.
        if (c.container_ != this) continue;
        switch (c.align_) {
        case Align::None: break;
        case Align::Top: c.Move(0, 0, width, c.Height()); break;
        // With a ScaleHeight of 3000 and a control 300 high, Top becomes 2700.
        case Align::Bottom: c.Move(0, height - c.Height(), width, c.Height()); break;
        case Align::Left: c.Move(0, 0, c.Width(), height); break;
        case Align::Right: c.Move(width - c.Width(), 0, c.Width(), height); break;
        }
    }
}

void Form::OnHandleDestroyed() {
    // While an unload is under way its caller does the remaining steps, and a window lost before
    // loading ended is cleaned up by Load.
    if (!loaded_ || unloading_) return;
    // destroyed from outside the run time: finish the unload without asking
    unloading_ = true;
    EndLife();
    EndModal();
    DestroyAfterUnload();
}

} // namespace tarvolin::forms
