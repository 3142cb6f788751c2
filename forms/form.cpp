#include "forms/form.h"

#include <windowsx.h>
#include <commctrl.h>

#include <algorithm>
#include <cwctype>

#include "forms/app.h"
#include "forms/boundary.h"
#include "forms/control_kinds.h"
#include "forms/input.h"
#include "forms/key_routing.h"
#include "forms/rgb_from_ole_color.h"
#include "forms/tab_order.h"
#include "forms/units.h"
#include "forms/window_definition.h"

namespace tarvolin::forms {

namespace {

std::vector<Form*>& Registry() {
    static std::vector<Form*> forms;
    return forms;
}

bool SameName(std::wstring_view a, std::wstring_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
               return std::towlower(x) == std::towlower(y);
           });
}

// The shell broadcasts it to every top-level window when it makes its taskbar.
UINT TaskbarCreatedMessage() {
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

// A registered message's number is 0 when it could not be registered: no message is then that one.
bool IsRegistered(UINT msg, UINT registered) { return registered != 0 && msg == registered; }

bool IsInside(HWND window, HWND root) { return window && (window == root || IsChild(root, window)); }

// The Chinese system's own dialog font.
FontDescription DefaultFont() { return {L"宋体", 9}; }

int& RunDepth() {
    static int depth = 0;
    return depth;
}

// The program ends with its last window, as long as RunMessageLoop runs.
void NoteFormUnloaded() {
    if (Registry().empty() && RunDepth() > 0) PostQuitMessage(0);
}

} // namespace

std::vector<Form*> LoadedForms() { return Registry(); }

int RunMessageLoop() {
    ++RunDepth();
    MSG msg{};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
        DispatchQueued(msg);
    --RunDepth();
    return static_cast<int>(msg.wParam);
}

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
    if (!definition.fontName.empty()) font = {definition.fontName, definition.fontSize};
    SetFont(Font::Create(std::move(font)));
}

Form::~Form() {
    if (font_) font_->Changed.Disconnect(fontConnection_);
    if (loaded_) {
        // no events from a destructor: terminate and destroy as an external DestroyWindow would
        unloading_ = true;
        EndLife();
        EndModal();
        DestroyAfterUnload();
    }
}

// ---- load, show, hide, unload ----

void Form::Load() {
    if (loaded_ || loading_) return;
    loading_ = true;
    BeginLife();
    RegisterWindowClass(kFormWindowClass, CS_DBLCLKS);
    const RECT pixels = forms::PixelRect(rect_);
    if (!CreateHandle(WindowExStyle(), kFormWindowClass, caption_.c_str(), WindowStyle(), pixels, nullptr)) {
        loading_ = false;
        EndLife();
        throw RuntimeError(kInvalidProcedureCall, L"The window of " + name_ + L" cannot be created", name_);
    }
    if (icon_) SetIcon(icon_);
    if (!enabled_) EnableWindow(hWnd(), FALSE);
    try {
        AddDefinedControls();
        CreateControls();
        for (auto& control : controls_) MakeControlWindow(*control);
        for (auto& control : controls_) control->Initialize();
        for (auto& control : controls_) {
            if (control->savedSettings_) control->ReadProperties(*control->savedSettings_);
            else control->InitProperties();
        }
        for (auto& control : controls_) control->RectChanged();
        LayoutAligned();
    } catch (...) {
        // a control that cannot be made or restored fails the whole load, and leaves nothing behind
        EndLife();
        DestroyHandle();
        for (auto& control : controls_) Retire(std::move(control));
        controls_.clear();
        loading_ = false;
        throw;
    }
    Registry().push_back(this);
    loaded_ = true;
    loading_ = false;
    LoadEvent.Raise();
}

void Form::Show(bool modal, Form* owner) {
    Load();
    if (!loaded_) return;
    const AliveToken token = Token();
    HWND ownerWindow = owner ? owner->hWnd() : nullptr;
    if (modal && !ownerWindow) {
        Window* active = Window::FromHandle(GetActiveWindow());
        if (active && active != this && dynamic_cast<Form*>(active)) ownerWindow = active->hWnd();
    }
    if (ownerWindow && ownerWindow != hWnd()) SetWindowLongPtrW(hWnd(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(ownerWindow));
    if (!shownOnce_) ApplyStartUpPosition(ownerWindow);
    shownOnce_ = true;

    const int resizesBefore = resizeCount_;
    const bool wasVisible = Visible();
    int command = SW_SHOW;
    if (!wasVisible) {
        command = windowState_ == WindowState::Minimized   ? SW_SHOWMINIMIZED
                  : windowState_ == WindowState::Maximized ? SW_SHOWMAXIMIZED
                                                           : SW_SHOWNORMAL;
    }
    ShowWindow(hWnd(), command);
    if (!token) return;
    if (!wasVisible && resizeCount_ == resizesBefore) {
        ++resizeCount_;
        Resize.Raise();  // the first showing is a resize too
        if (!token) return;
    }
    if (!wasVisible) {
        for (Control* control : Controls()) {
            DispatchScope scope(*control);
            control->FormShown();
            if (!token) return;
        }
    }
    if (!modal) {
        platform::BringOpenBoxesForward(hWnd());  // a box up before it stays in front of it
        return;
    }
    if (modal_) return;

    modal_ = true;
    openBox_.emplace(hWnd());
    for (Form* other : Registry()) {
        if (other != this && other->hWnd() && IsWindowEnabled(other->hWnd())) {
            disabledByModal_.push_back(other->hWnd());
            EnableWindow(other->hWnd(), FALSE);
        }
    }
    RunModalLoop();
    EndModal();
}

void Form::RunModalLoop() {
    const AliveToken token = Token();
    MSG msg;
    while (token && IsWindowVisible(hWnd())) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            PostQuitMessage(static_cast<int>(msg.wParam));  // the outer loop must end too
            break;
        }
        if (got < 0) break;
        DispatchQueued(msg);
    }
}

void Form::EndModal() {
    if (!modal_) return;
    modal_ = false;
    // enable the others before this window goes, or the system activates another program
    for (HWND other : disabledByModal_)
        if (IsWindow(other)) EnableWindow(other, TRUE);
    disabledByModal_.clear();
    openBox_.reset();
    // the modal loop may be waiting in GetMessage with nothing else to come: wake it to see it is done
    PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
}

void Form::Hide() {
    Load();
    if (!loaded_) return;
    EndModal();
    ShowWindow(hWnd(), SW_HIDE);
}

bool Form::Visible() const { return hWnd() && IsWindowVisible(hWnd()); }

bool Form::Unload(UnloadMode mode) {
    if (!loaded_) return true;
    if (unloading_) return false;
    const AliveToken token = Token();
    bool cancel = false;
    QueryUnload.Raise(cancel, mode);
    if (!token) return true;  // a handler unloaded the form itself
    if (cancel) return false;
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
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        Control& control = **it;
        DispatchScope scope(control);
        Guarded([&control] { control.Terminate(); });
    }
    std::erase(Registry(), this);
    loaded_ = false;
    DestroyHandle();  // the child windows go with it
    toolTip_ = nullptr;
    std::vector<std::unique_ptr<Control>> controls = std::move(controls_);
    controls_.clear();
    for (auto& control : controls) Retire(std::move(control));
    unloading_ = false;
    shownOnce_ = false;
    NoteFormUnloaded();
}

// ---- window styles and placement ----

DWORD Form::WindowStyle() const {
    DWORD style = WS_CLIPCHILDREN;
    if (minButton_) style |= WS_MINIMIZEBOX;
    if (maxButton_) style |= WS_MAXIMIZEBOX;
    switch (borderStyle_) {
    case BorderStyle::None: style |= WS_POPUP; break;
    case BorderStyle::FixedSingle: style |= WS_CAPTION; break;
    case BorderStyle::Sizable: style |= WS_CAPTION | WS_THICKFRAME; break;
    case BorderStyle::FixedDialog: style = (style & ~(WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) | WS_CAPTION; break;
    }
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
    const LONG_PTR kept = GetWindowLongPtrW(hWnd(), GWL_STYLE) & (WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE);
    SetWindowLongPtrW(hWnd(), GWL_STYLE, static_cast<LONG_PTR>(WindowStyle()) | kept);
    SetWindowLongPtrW(hWnd(), GWL_EXSTYLE, static_cast<LONG_PTR>(WindowExStyle()));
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

void Form::SetCaption(std::wstring caption) {
    caption_ = std::move(caption);
    if (hWnd()) SetWindowTextW(hWnd(), caption_.c_str());
}

void Form::SetIcon(HICON icon) {
    icon_ = icon;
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
    for (Control* control : Controls()) {
        DispatchScope scope(*control);
        control->AmbientChanged(name);
        if (!token) return;
    }
}

bool Form::Enabled() const { return hWnd() ? IsWindowEnabled(hWnd()) != FALSE : enabled_; }

void Form::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (hWnd()) EnableWindow(hWnd(), enabled);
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
    if (!hWnd() || IsIconic(hWnd()) || IsZoomed(hWnd())) return;
    const RECT pixels = forms::PixelRect(rect_);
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
    if (!EqualRect(&now, &expected)) rect_ = TwipsFromPixels(now);
}

double Form::ScaleWidth() const {
    RECT client{};
    if (hWnd()) {
        GetClientRect(hWnd(), &client);
        return TwipsFromPixels(client).width;
    }
    RECT frame{};
    AdjustWindowRectEx(&frame, WindowStyle(), FALSE, WindowExStyle());
    return rect_.width - TwipsFromPixels(frame).width;
}

double Form::ScaleHeight() const {
    RECT client{};
    if (hWnd()) {
        GetClientRect(hWnd(), &client);
        return TwipsFromPixels(client).height;
    }
    RECT frame{};
    AdjustWindowRectEx(&frame, WindowStyle(), FALSE, WindowExStyle());
    return rect_.height - TwipsFromPixels(frame).height;
}

WindowState Form::GetWindowState() const {
    if (!Visible()) return windowState_;
    if (IsIconic(hWnd())) return WindowState::Minimized;
    if (IsZoomed(hWnd())) return WindowState::Maximized;
    return WindowState::Normal;
}

void Form::SetWindowState(WindowState state) {
    windowState_ = state;
    if (!Visible()) return;  // applied when shown
    ShowWindow(hWnd(), state == WindowState::Minimized   ? SW_MINIMIZE
                       : state == WindowState::Maximized ? SW_MAXIMIZE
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
    Move(twips.left + (twips.width - rect_.width) / 2, twips.top + (twips.height - rect_.height) / 2);
}

// ---- controls ----

Control& Form::AddControl(std::unique_ptr<Control> control, std::wstring name, int index, ControlContainer* container) {
    Control& added = *control;
    added.form_ = this;
    added.container_ = container ? container : this;
    added.name_ = std::move(name);
    added.index_ = index;
    controls_.push_back(std::move(control));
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
                index = std::stoi(std::wstring(name.substr(open + 1, name.size() - open - 2)));
                name = name.substr(0, open);
            }
            container = dynamic_cast<ControlContainer*>(FindControl(name, index));
            if (!container || !container->AcceptsControls())
                throw RuntimeError(kInvalidProcedureCall, L"No container " + entry.container + L" before " + entry.name,
                                   name_);
        }
        std::unique_ptr<Control> control = CreateControlOfKind(entry.kind);
        control->rect_ = entry.rect;
        control->ReadExtender(entry.settings);
        control->savedSettings_ = &entry.settings;
        AddControl(std::move(control), entry.name, entry.index, container);
    }
}

void Form::MakeControlWindow(Control& control) {
    if (control.hWnd()) return;
    HWND parent = control.container_ ? control.container_->ContainerWindow() : hWnd();
    control.CreateWindowIn(parent ? parent : hWnd(), control.PixelRect());
    control.Stack(true);  // a control made later lies above those made before it
    UpdateToolTip(control);
}

void Form::RemoveControl(Control& control) {
    auto it = std::find_if(controls_.begin(), controls_.end(), [&](const auto& c) { return c.get() == &control; });
    if (it == controls_.end()) return;
    {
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
    for (const auto& control : controls_)
        if (control->index_ == index && SameName(control->name_, name)) return control.get();
    return nullptr;
}

void Form::LayoutAligned() {
    const double width = ScaleWidth(), height = ScaleHeight();
    for (const auto& control : controls_) {
        Control& c = *control;
        if (c.container_ != this) continue;
        switch (c.align_) {
        case Align::None: break;
        case Align::Top: c.Move(0, 0, width, c.Height()); break;
        case Align::Bottom: c.Move(0, height - c.Height(), width, c.Height()); break;
        case Align::Left: c.Move(0, 0, c.Width(), height); break;
        case Align::Right: c.Move(width - c.Width(), 0, c.Width(), height); break;
        }
    }
}

// ---- keyboard ----

bool Form::RouteAccessKey(int keyAscii) {
    const wint_t typed = std::towlower(static_cast<wint_t>(keyAscii));
    for (Control* control : Controls()) {
        HWND window = control->hWnd();
        if (!window || !IsWindowVisible(window) || !IsWindowEnabled(window)) continue;
        const std::wstring keys = control->AccessKeys();
        if (std::none_of(keys.begin(), keys.end(), [typed](wchar_t k) { return std::towlower(k) == typed; }))
            continue;
        DispatchScope scope(*control);
        int key = keyAscii;
        control->AccessKeyPressed(key);
        return true;
    }
    return false;
}

void Form::FocusNextControl(bool forward) {
    if (!hWnd()) return;
    HWND focus = GetFocus();
    if (!IsInside(focus, hWnd()) || focus == hWnd()) focus = nullptr;
    if (HWND next = NextTabStop(*this, focus, forward)) ::SetFocus(next);
}

// ---- tool tips ----

void Form::UpdateToolTip(Control& control) {
    if (!hWnd() || !control.hWnd()) return;
    const std::wstring& text = control.ToolTipText();
    if (!toolTip_) {
        if (text.empty()) return;
        INITCOMMONCONTROLSEX init{sizeof init, ICC_BAR_CLASSES};
        InitCommonControlsEx(&init);
        toolTip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hWnd(), nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
        if (!toolTip_) return;
    }
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;  // the size every comctl32 version takes
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = hWnd();
    tool.uId = reinterpret_cast<UINT_PTR>(control.hWnd());
    const bool known = SendMessageW(toolTip_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
    tool.lpszText = const_cast<wchar_t*>(text.c_str());
    if (text.empty()) {
        if (known) SendMessageW(toolTip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    } else {
        SendMessageW(toolTip_, known ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void Form::RelayToolTip(HWND from, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!toolTip_) return;
    MSG relayed{from, msg, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
    SendMessageW(toolTip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

// ---- messages ----

LRESULT Form::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (IsRegistered(msg, ComeForwardMessage())) return HandleComeForward() ? 1 : 0;
    if (IsRegistered(msg, TaskbarCreatedMessage())) {
        TaskbarCreated.Raise();
        return 0;
    }
    switch (msg) {
    case WM_CLOSE: Unload(UnloadMode::ControlMenu); return 0;
    case WM_QUERYENDSESSION: {
        if (unloading_) return TRUE;
        bool cancel = false;
        QueryUnload.Raise(cancel, UnloadMode::AppWindows);
        return cancel ? FALSE : TRUE;
    }
    case WM_ENDSESSION:
        if (!unloading_) EndSession.Raise(wParam != FALSE);  // also inside the load's own boxes
        return 0;
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(hWnd(), &client);
        const COLORREF color = RgbFromOleColor(backColor_);
        platform::unique_hbrush brush(CreateSolidBrush(color == CLR_INVALID ? GetSysColor(COLOR_BTNFACE) : color));
        FillRect(reinterpret_cast<HDC>(wParam), &client, brush.get());
        return 1;
    }
    case WM_ACTIVATE: return HandleActivate(wParam, lParam);
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED) windowState_ = WindowState::Minimized;
        else if (wParam == SIZE_MAXIMIZED) windowState_ = WindowState::Maximized;
        else if (wParam == SIZE_RESTORED) windowState_ = WindowState::Normal;
        SyncRectFromWindow();
        if (loaded_) {
            LayoutAligned();
            ++resizeCount_;
            Resize.Raise();
        }
        return 0;
    case WM_MOVE: SyncRectFromWindow(); return 0;
    case WM_MOUSEMOVE:
        MouseMove.Raise(ButtonsFromKeyFlags(wParam), ShiftState(),
                        static_cast<float>(PixelScale::Screen().TwipsX(GET_X_LPARAM(lParam))),
                        static_cast<float>(PixelScale::Screen().TwipsY(GET_Y_LPARAM(lParam))));
        return 0;
    default: return DefaultProc(msg, wParam, lParam);
    }
}

LRESULT Form::HandleActivate(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (IsInside(focus, hWnd()) && focus != hWnd()) lastFocus_ = focus;
        Deactivate.Raise();
        return 0;
    }
    const AliveToken token = Token();
    Activate.Raise();
    if (!token || !hWnd()) return 0;
    // the control that had the focus gets it back; at first the first tab stop
    HWND target = IsInside(lastFocus_, hWnd()) ? lastFocus_ : NextTabStop(*this, nullptr, true);
    if (target && !HIWORD(wParam)) {
        ::SetFocus(target);
        return 0;
    }
    return DefaultProc(WM_ACTIVATE, wParam, lParam);
}

bool Form::HandleComeForward() {
    const AliveToken token = Token();
    ComeForward.Raise();
    if (!token || !Visible()) return false;
    // a box the form has open stays in front of it
    if (platform::BringOpenBoxesForward(hWnd())) return true;
    HWND front = GetLastActivePopup(hWnd());
    SetForegroundWindow(front && IsWindowVisible(front) ? front : hWnd());
    return true;
}

void Form::OnHandleDestroyed() {
    if (!loaded_ || unloading_) return;
    // destroyed from outside the run time: finish the unload without asking
    unloading_ = true;
    EndLife();
    EndModal();
    DestroyAfterUnload();
}

} // namespace tarvolin::forms
