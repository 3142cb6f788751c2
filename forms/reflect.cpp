/*
 * Finds the child window that a parent's message speaks of and offers the message to the object
 * whose pointer hangs on that window as a property. The property holds a bare pointer and owns
 * nothing, so ClearReflectTarget has to run before the target is destroyed.
 */
#include "forms/reflect.h"

namespace tarvolin::forms {

namespace {

constexpr wchar_t kReflectProp[] = L"Tarvolin.Reflect";

// Null means that no child window can be named, and ReflectToChild then leaves the message to the
// parent.
HWND SenderOf(UINT msg, WPARAM, LPARAM lParam) {
    switch (msg) {
    case WM_COMMAND:
        return reinterpret_cast<HWND>(lParam); // 0 for menus and accelerators
    case WM_NOTIFY:
        return lParam ? reinterpret_cast<const NMHDR*>(lParam)->hwndFrom : nullptr;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
        return reinterpret_cast<HWND>(lParam);
    default:
        return nullptr;
    }
}

} // namespace

void SetReflectTarget(HWND child, ReflectTarget* target) {
    SetPropW(child, kReflectProp, reinterpret_cast<HANDLE>(target));
}

void ClearReflectTarget(HWND child) {
    RemovePropW(child, kReflectProp);
}

bool ReflectToChild(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    HWND sender = SenderOf(msg, wParam, lParam);
    if (!sender) return false;
    auto* target = reinterpret_cast<ReflectTarget*>(GetPropW(sender, kReflectProp));
    return target && target->OnReflected(msg, wParam, lParam, result);
}

} // namespace tarvolin::forms
