#pragma once

#include <windows.h>

#include "forms/lifetime.h"

namespace tarvolin::forms {

// Base of every object behind a window of ours: forms, user controls, and the system controls
// (EDIT, BUTTON, ...) that the run time wraps. One thunk takes every message of all of them to
// HandleMessage, inside a dispatch scope and one try/catch.
class Window : public Lifetime {
public:
    ~Window() override;

    HWND hWnd() const { return hwnd_; }
    // The object behind a window of ours, or nullptr for any other window.
    static Window* FromHandle(HWND hwnd);

protected:
    explicit Window(bool alive = true) : Lifetime(alive) {}

    // Registers a class of ours once (later calls return the same name); its procedure is the thunk.
    static const wchar_t* RegisterWindowClass(const wchar_t* name, UINT style, HBRUSH background = nullptr,
                                              HCURSOR cursor = nullptr);
    // A window of one of our classes; `this` reaches the thunk at WM_NCCREATE.
    HWND CreateHandle(DWORD exStyle, const wchar_t* className, const wchar_t* text, DWORD style, const RECT& pixels,
                      HWND parent, HMENU menuOrId = nullptr);
    // A window of a system class, its messages routed through the thunk from then on.
    HWND CreateSystemHandle(DWORD exStyle, const wchar_t* className, const wchar_t* text, DWORD style,
                            const RECT& pixels, HWND parent, HMENU menuOrId = nullptr);
    void DestroyHandle();

    // Every message of the window; the default hands it to DefaultProc.
    virtual LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    // DefWindowProc, or the system class's own procedure for a wrapped system control.
    LRESULT DefaultProc(UINT msg, WPARAM wParam, LPARAM lParam);
    // A notice this window sent to its parent (WM_COMMAND, WM_NOTIFY, WM_CTLCOLOR*, WM_DRAWITEM,
    // WM_HSCROLL, WM_VSCROLL), handed back to it. True when handled; result is then returned.
    virtual bool HandleReflected(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // The window is gone (after WM_NCDESTROY); hWnd() is null from here on.
    virtual void OnHandleDestroyed() {}

private:
    static LRESULT CALLBACK Thunk(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT Dispatch(UINT msg, WPARAM wParam, LPARAM lParam);
    bool Reflect(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void Attach(HWND hwnd);

    HWND hwnd_ = nullptr;
    WNDPROC systemProc_ = nullptr;
};

} // namespace tarvolin::forms
