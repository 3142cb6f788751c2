#include "tests/support/screen.h"

#include "tests/support/pixels.h"
#include "tests/support/wait.h"

namespace tarvolin::test {

COLORREF ScreenPixel(POINT at) {
    HDC screen = GetDC(nullptr);
    const COLORREF pixel = GetPixel(screen, at.x, at.y);
    ReleaseDC(nullptr, screen);
    return pixel;
}

std::vector<COLORREF> ScreenPixels(const RECT& area) {
    const int width = area.right - area.left, height = area.bottom - area.top;
    std::vector<COLORREF> pixels;
    if (width <= 0 || height <= 0) return pixels;
    MemoryBitmap copy(width, height);
    HDC screen = GetDC(nullptr);
    BitBlt(copy.dc(), 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(copy.Pixel(x, y));
    return pixels;
}

POINT OnScreen(HWND window, int x, int y) {
    POINT at{x, y};
    ClientToScreen(window, &at);
    return at;
}

POINT CentreOf(HWND window) {
    RECT place;
    GetWindowRect(window, &place);
    return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

namespace {

// The centre of pixel `at` of a screen `size` pixels wide, in the 0..65535 units of an absolute move.
LONG Normalised(LONG at, int size) {
    return static_cast<LONG>((2LL * at + 1) * 32768 / size);
}

// A move to one point, then a press and a release of one button there, each input carrying the point.
// A pointer put there beforehand, or by the first input alone, can still be moved elsewhere before the
// press: Wine hands the X server's motion and enter events of a window to the input queue when that
// window's process gets to them, so a loaded dialer may inject an earlier position between two inputs of
// this batch, and a press without a point of its own would land there.
INPUT MouseInput(POINT at, DWORD button) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button;
    input.mi.dx = Normalised(at.x, GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = Normalised(at.y, GetSystemMetrics(SM_CYSCREEN));
    return input;
}

void PressAt(POINT at, DWORD down, DWORD up) {
    INPUT press[3] = {MouseInput(at, 0), MouseInput(at, down), MouseInput(at, up)};
    SendInput(3, press, sizeof(INPUT));
}

void SendOne(POINT at, DWORD button) {
    INPUT input = MouseInput(at, button);
    SendInput(1, &input, sizeof(INPUT));
}

} // namespace

void ClickAt(POINT at) {
    PressAt(at, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
}

void RightClickAt(POINT at) {
    PressAt(at, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
}

void MoveMouseTo(POINT at) {
    SendOne(at, 0);
}

void LeftDownAt(POINT at) {
    SendOne(at, MOUSEEVENTF_LEFTDOWN);
}

void LeftUpAt(POINT at) {
    SendOne(at, MOUSEEVENTF_LEFTUP);
}

namespace {

INPUT KeyInput(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

} // namespace

void TypeKey(WORD key) {
    INPUT strokes[2] = {KeyInput(key, false), KeyInput(key, true)};
    SendInput(2, strokes, sizeof(INPUT));
}

void SendKey(WORD key, bool up) {
    INPUT input = KeyInput(key, up);
    SendInput(1, &input, sizeof(INPUT));
}

void HoldKey(WORD key, DWORD milliseconds) {
    const DWORD start = GetTickCount();
    do {
        SendKey(key);
        Sleep(50);
    } while (GetTickCount() - start < milliseconds);
    SendKey(key, true);
}

void SendChord(std::initializer_list<WORD> held, WORD key) {
    std::vector<INPUT> strokes;
    for (WORD modifier : held)
        strokes.push_back(KeyInput(modifier, false));
    strokes.push_back(KeyInput(key, false));
    strokes.push_back(KeyInput(key, true));
    for (auto modifier = std::rbegin(held); modifier != std::rend(held); ++modifier)
        strokes.push_back(KeyInput(*modifier, true));
    SendInput(static_cast<UINT>(strokes.size()), strokes.data(), sizeof(INPUT));
}

namespace {

// Counts the releases of one key this thread's loops take from the queue.
class ReleasesTaken {
public:
    explicit ReleasesTaken(WORD key) : key_(key) {
        Current() = this;
        hook_ = SetWindowsHookExW(WH_GETMESSAGE, &ReleasesTaken::Seen, nullptr, GetCurrentThreadId());
    }
    ~ReleasesTaken() {
        UnhookWindowsHookEx(hook_);
        Current() = nullptr;
    }
    ReleasesTaken(const ReleasesTaken&) = delete;
    ReleasesTaken& operator=(const ReleasesTaken&) = delete;
    int Count() const { return count_; }

private:
    static ReleasesTaken*& Current() {
        static ReleasesTaken* current = nullptr;
        return current;
    }
    static LRESULT CALLBACK Seen(int code, WPARAM removed, LPARAM lParam) {
        const auto* msg = reinterpret_cast<const MSG*>(lParam);
        ReleasesTaken* self = Current();
        if (code == HC_ACTION && removed == PM_REMOVE && self &&
            (msg->message == WM_KEYUP || msg->message == WM_SYSKEYUP) && msg->wParam == self->key_)
            ++self->count_;
        return CallNextHookEx(nullptr, code, removed, lParam);
    }

    WORD key_;
    int count_ = 0;
    HHOOK hook_ = nullptr;
};

} // namespace

bool TypeChord(std::initializer_list<WORD> held, WORD key) {
    const WORD last = held.size() ? *held.begin() : key;
    ReleasesTaken releases(last);
    SendChord(held, key);
    return PumpUntil([&] { return releases.Count() > 0; });
}

} // namespace tarvolin::test
