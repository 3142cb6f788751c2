#pragma once

// MouseSteps: the user's mouse one input at a time, each waited for until this thread has taken it.

#include <windows.h>

namespace tarvolin::test {

// Each step is one input through the input queue carrying its point (tests/support/screen.h). A step whose
// message comes to a window of this thread (over it, or while one of them holds the capture) runs the
// thread's messages until the message has been taken there; false when it never came.
class MouseSteps {
public:
    MouseSteps();
    ~MouseSteps();
    MouseSteps(const MouseSteps&) = delete;
    MouseSteps& operator=(const MouseSteps&) = delete;

    bool MoveTo(POINT at);
    bool Press(POINT at);
    bool Release(POINT at);
    // The pointer to a point over no window of this thread, none of which holds the capture: nothing to wait for.
    void MoveAway(POINT at);
};

// Runs messages until the system's watch over a window the mouse has left has had time to send its notice
// (Wine looks every hover time; Windows at once): what a check that a look did not come back waits on.
void LetTheLeaveWatchRun();

} // namespace tarvolin::test
