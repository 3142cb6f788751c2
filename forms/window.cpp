/*
 * Messages come in at Thunk, which finds the object in GWLP_USERDATA and passes them to Dispatch.
 * There a notice from a child control is first offered back to that control; what it doesn't take
 * goes to HandleMessage and, by default, to DefaultProc. CreateHandle hands `this` over in the
 * creation parameter, so the object is bound during WM_NCCREATE; CreateSystemHandle binds a
 * finished window and then swaps its procedure. Both ways meet in Attach, and Thunk undoes the
 * binding at WM_NCDESTROY.
 */
#include "forms/window.h"

#include "forms/boundary.h"

namespace tarvolin::forms {

namespace {

// Marks a window as ours, so that GWLP_USERDATA of a window found by handle can be trusted.
constexpr const wchar_t* kOwnerProperty = L"Tarvolin.Window";

// Finds the control a notice came from, since each message carries it in a different place. Null
// means there is nobody to reflect to, and the window that received the message handles it itself.
HWND ReflectionSource(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_COMMAND: return reinterpret_cast<HWND>(lParam);  // null for menus and accelerators
    case WM_NOTIFY: return lParam ? reinterpret_cast<const NMHDR*>(lParam)->hwndFrom : nullptr;
    // For an owner-drawn menu wParam is 0 and hwndItem holds a menu handle, which must not pass
    // for a window.
    case WM_DRAWITEM: return wParam && lParam ? reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem : nullptr;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORSCROLLBAR:
    case WM_HSCROLL:
    case WM_VSCROLL: return reinterpret_cast<HWND>(lParam);
    default: return nullptr;
    }
}

} // namespace

// The derived parts are already destroyed here, so messages sent by DestroyWindow reach the
// handlers of Window itself. A derived class that must see them calls DestroyHandle earlier.
Window::~Window() { DestroyHandle(); }

Window* Window::FromHandle(HWND hwnd) {
    if (!hwnd || !GetPropW(hwnd, kOwnerProperty)) return nullptr;
    return reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

const wchar_t* Window::RegisterWindowClass(const wchar_t* name, UINT style, HBRUSH background, HCURSOR cursor) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    // The first registration of a name wins: style, background and cursor of a later call are
    // ignored.
    if (GetClassInfoExW(instance, name, &existing)) return name;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = style;
    wc.lpfnWndProc = &Window::Thunk;
    wc.hInstance = instance;
    wc.hCursor = cursor ? cursor : LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
    return name;
}

HWND Window::CreateHandle(DWORD exStyle, const wchar_t* className, const wchar_t* text, DWORD style,
                          const RECT& pixels, HWND parent, HMENU menuOrId) {
    // hwnd_ is already set when this returns, because Thunk attaches at WM_NCCREATE. The rectangle
    // gives edges, the call wants a size: left 10 and right 110 make a width of 100.
    return CreateWindowExW(exStyle, className, text, style, pixels.left, pixels.top, pixels.right - pixels.left,
                           pixels.bottom - pixels.top, parent, menuOrId, GetModuleHandleW(nullptr), this);
}

HWND Window::CreateSystemHandle(DWORD exStyle, const wchar_t* className, const wchar_t* text, DWORD style,
                                const RECT& pixels, HWND parent, HMENU menuOrId) {
    HWND hwnd = CreateWindowExW(exStyle, className, text, style, pixels.left, pixels.top,
                                pixels.right - pixels.left, pixels.bottom - pixels.top, parent, menuOrId,
                                GetModuleHandleW(nullptr), nullptr);
    if (!hwnd) return nullptr;
    // Attach comes before the swap, so Thunk finds the object from its first message on. What the
    // control received during its creation went to the system procedure alone.
    Attach(hwnd);
    systemProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Window::Thunk)));
    return hwnd;
}

void Window::Attach(HWND hwnd) {
    hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetPropW(hwnd, kOwnerProperty, reinterpret_cast<HANDLE>(1));
}

void Window::DestroyHandle() {
    if (hwnd_) DestroyWindow(hwnd_);  // WM_NCDESTROY clears hwnd_
}

LRESULT Window::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) { return DefaultProc(msg, wParam, lParam); }

LRESULT Window::DefaultProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    // The previous procedure may be a special handle and not a plain address, so it goes through
    // CallWindowProcW and is never called directly.
    if (systemProc_) return CallWindowProcW(systemProc_, hwnd_, msg, wParam, lParam);
    return DefWindowProcW(hwnd_, msg, wParam, lParam);
}

bool Window::HandleReflected(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

bool Window::Reflect(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    HWND source = ReflectionSource(msg, wParam, lParam);
    // A notice that names this window itself is not reflected, but goes to its own HandleMessage.
    if (!source || source == hwnd_) return false;
    Window* child = FromHandle(source);
    if (!child) return false;
    // Thunk's scope covers the parent; the child runs a handler here too and needs its own.
    DispatchScope scope(*child);
    return child->HandleReflected(msg, wParam, lParam, result);
}

LRESULT Window::Dispatch(UINT msg, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (Reflect(msg, wParam, lParam, result)) return result;
    return HandleMessage(msg, wParam, lParam);
}

LRESULT CALLBACK Window::Thunk(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* self = nullptr;
    if (msg == WM_NCCREATE) {
        self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        if (self) self->Attach(hwnd);
    } else {
        self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    }
    // Some messages, such as WM_GETMINMAXINFO, arrive before WM_NCCREATE, when no object is bound
    // yet.
    if (!self) return DefWindowProcW(hwnd, msg, wParam, lParam);

    LRESULT result = 0;
    {
        DispatchScope scope(*self);
        try {
            result = self->Dispatch(msg, wParam, lParam);
        } catch (...) {
            ReportAtBoundary(std::current_exception());
            // FALSE from WM_NCCREATE would make the creation fail, so a handler that throws there
            // still lets the window come up.
            result = msg == WM_NCCREATE ? TRUE : 0;
        }
        // The binding is undone after Dispatch, as DefaultProc still needs hwnd_ and systemProc_
        // for this last message.
        if (msg == WM_NCDESTROY) {
            RemovePropW(hwnd, kOwnerProperty);
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
            self->hwnd_ = nullptr;
            self->systemProc_ = nullptr;
            Guarded([self] { self->OnHandleDestroyed(); });
        }
    }  // the scope may delete a retired object here: self is not touched after it
    return result;
}

} // namespace tarvolin::forms
