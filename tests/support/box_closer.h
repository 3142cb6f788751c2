#pragma once

// BoxCloser: answers the next system message box of a caption and keeps what it showed. BoxUpUntil: a box
// of the program held up while a test waits inside it.

#include <windows.h>

#include <functional>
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

// A system message box of the program (the run time's own, over every window of the thread) held up until
// done() holds inside its loop or the deadline passes, then answered with OK; true when done() held while
// the box was up.
bool BoxUpUntil(const std::function<bool()>& done, DWORD deadline = 30000);

} // namespace tarvolin::test
