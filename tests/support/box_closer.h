#pragma once

// BoxCloser: answers the next system message box of a caption and keeps what it showed.

#include <windows.h>

#include <string>

namespace tarvolin::test {

// A system message box as its user sees it.
struct SeenBox {
    bool seen = false;
    std::wstring text;
    HICON icon = nullptr;
    bool cancelButton = false;
};

// While it lives, the next box with the caption is read and closed with OK.
class BoxCloser {
public:
    explicit BoxCloser(std::wstring caption);
    ~BoxCloser();
    BoxCloser(const BoxCloser&) = delete;
    BoxCloser& operator=(const BoxCloser&) = delete;
    const SeenBox& seen() const;

private:
    UINT_PTR timer_;
};

} // namespace tarvolin::test
