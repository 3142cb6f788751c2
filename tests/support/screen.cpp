#include "tests/support/screen.h"

#include "tests/support/pixels.h"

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

// A press and release of one button where the pointer was put.
void PressAt(POINT at, DWORD down, DWORD up) {
    SetCursorPos(at.x, at.y);
    // the press goes where the system has the pointer, which a loaded machine may not have moved yet
    for (const DWORD start = GetTickCount(); GetTickCount() - start < 5000; Sleep(10)) {
        POINT now{};
        if (GetCursorPos(&now) && now.x == at.x && now.y == at.y) break;
    }
    INPUT press[2]{};
    press[0].type = press[1].type = INPUT_MOUSE;
    press[0].mi.dwFlags = down;
    press[1].mi.dwFlags = up;
    SendInput(2, press, sizeof(INPUT));
}

} // namespace

void ClickAt(POINT at) {
    PressAt(at, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
}

void RightClickAt(POINT at) {
    PressAt(at, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
}

} // namespace tarvolin::test
