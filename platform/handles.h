/*
 * Ties Win32 handles and paired calls to C++ scopes, so the closing call runs when the scope ends.
 * UniqueHandle holds one handle and asks its Traits which value means empty and how to close; the
 * aliases only pick a handle type and a closing function. The smaller classes after it take
 * something in the constructor, undo it in the destructor and can be neither copied nor moved.
 * Locals die in reverse order of declaration, so declare what depends on another object after it.
 */
#pragma once

// The handle kit: one move-only owner per handle kind, and the paired calls that undo themselves.

#include <windows.h>
#include <wincrypt.h>

#include <utility>

namespace tarvolin::platform {

// One move-only owner per handle kind. Traits give the empty value and the deleter.
template <class Traits> class UniqueHandle {
public:
    using pointer = typename Traits::pointer;

    UniqueHandle() = default;
    explicit UniqueHandle(pointer handle) : handle_(handle) {}
    ~UniqueHandle() { reset(); }
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;

    pointer get() const { return handle_; }
    explicit operator bool() const { return handle_ != Traits::invalid(); }
    pointer release() { return std::exchange(handle_, Traits::invalid()); }
    void reset(pointer handle = Traits::invalid()) {
        // The new value goes in before the old handle is closed, and an empty old value skips the
        // close.
        pointer old = std::exchange(handle_, handle);
        if (old != Traits::invalid()) Traits::close(old);
    }
    // For out-parameters: frees what it holds and hands out its slot.
    pointer* put() {
        // Emptied first, or the callee would overwrite a held handle and leak it. Whatever the
        // callee writes is then owned, so a caller whose call failed can drop the slot with
        // release().
        reset();
        return &handle_;
    }

private:
    pointer handle_ = Traits::invalid();
};

// For handles whose empty value is null. Close is a template argument, so it takes no room in the
// object; its result is dropped.
template <class T, auto Close> struct NullTraits {
    using pointer = T;
    static constexpr T invalid() { return nullptr; }
    static void close(T handle) { Close(handle); }
};

using unique_hbrush = UniqueHandle<NullTraits<HBRUSH, &DeleteObject>>;
using unique_hpen = UniqueHandle<NullTraits<HPEN, &DeleteObject>>;
using unique_hfont = UniqueHandle<NullTraits<HFONT, &DeleteObject>>;
using unique_hbitmap = UniqueHandle<NullTraits<HBITMAP, &DeleteObject>>;
using unique_hrgn = UniqueHandle<NullTraits<HRGN, &DeleteObject>>;
using unique_hdc = UniqueHandle<NullTraits<HDC, &DeleteDC>>;  // a DC of CreateCompatibleDC
using unique_hicon = UniqueHandle<NullTraits<HICON, &DestroyIcon>>;
using unique_hcursor = UniqueHandle<NullTraits<HCURSOR, &DestroyCursor>>;  // a cursor of CreateCursor
using unique_hmenu = UniqueHandle<NullTraits<HMENU, &DestroyMenu>>;
using unique_hkey = UniqueHandle<NullTraits<HKEY, &RegCloseKey>>;
using unique_hmodule = UniqueHandle<NullTraits<HMODULE, &FreeLibrary>>;
using unique_hhook = UniqueHandle<NullTraits<HHOOK, &UnhookWindowsHookEx>>;
using unique_handle = UniqueHandle<NullTraits<HANDLE, &CloseHandle>>;  // mutexes, events, processes

// CryptoAPI handles are integers, 0 for none.
template <class T, auto Close> struct ZeroTraits {
    using pointer = T;
    static constexpr T invalid() { return 0; }
    static void close(T handle) { Close(handle); }
};

// CryptReleaseContext takes a flags argument besides the handle; this gives ZeroTraits the
// one-argument form it calls.
inline void ReleaseCryptProvider(HCRYPTPROV provider) {
    CryptReleaseContext(provider, 0);
}
using unique_hcryptprov = UniqueHandle<ZeroTraits<HCRYPTPROV, &ReleaseCryptProvider>>;
using unique_hcrypthash = UniqueHandle<ZeroTraits<HCRYPTHASH, &CryptDestroyHash>>;

struct FileTraits {
    using pointer = HANDLE;
    // CreateFileW reports failure as INVALID_HANDLE_VALUE, not null, so unique_handle would count
    // a failed open as held.
    static HANDLE invalid() { return INVALID_HANDLE_VALUE; }
    static void close(HANDLE handle) { CloseHandle(handle); }
};
using unique_hfile = UniqueHandle<FileTraits>;

// GetDC/ReleaseDC; keeps the window it came from.
class WindowDC {
public:
    explicit WindowDC(HWND hwnd) : hwnd_(hwnd), dc_(GetDC(hwnd)) {}
    ~WindowDC() {
        if (dc_) ReleaseDC(hwnd_, dc_);
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    HDC get() const { return dc_; }

private:
    HWND hwnd_;
    HDC dc_;
};

// BeginPaint/EndPaint.
class PaintDC {
public:
    explicit PaintDC(HWND hwnd) : hwnd_(hwnd) { dc_ = BeginPaint(hwnd, &ps_); }
    ~PaintDC() { EndPaint(hwnd_, &ps_); }
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;
    HDC get() const { return dc_; }
    const RECT& area() const { return ps_.rcPaint; }

private:
    HWND hwnd_;
    PAINTSTRUCT ps_{};
    HDC dc_;
};

// SelectObject that puts the previous object back.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
    // A GDI object must not be deleted while selected, so declare this after the object's owner:
    // it then deselects first.
    ~SelectedObject() {
        if (old_) SelectObject(dc_, old_);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};

// SaveDC/RestoreDC.
class SavedDC {
public:
    explicit SavedDC(HDC dc) : dc_(dc), state_(SaveDC(dc)) {}
    ~SavedDC() {
        // Restoring to the saved number also drops saves made later on the DC: with state_ 1 and a
        // nested save 2 left open, both go.
        if (state_) RestoreDC(dc_, state_);
    }
    SavedDC(const SavedDC&) = delete;
    SavedDC& operator=(const SavedDC&) = delete;

private:
    HDC dc_;
    int state_;
};

} // namespace tarvolin::platform
