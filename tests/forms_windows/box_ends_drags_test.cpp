// A box of the program asked for while the mouse drags a window ends the drag first: the system's move loop,
// which lies beneath the tick that asks and goes on under Wine unless it is ended, and a capture; a menu and a date
// picker's calendar open close. The box opens once the move has returned. Real input through the input queue; the
// box asked for by a tick inside the move, as the monitor's "ERROR" is.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <functional>

#include "forms/form.h"
#include "forms/intrinsic/menu.h"
#include "platform/message_sink.h"
#include "tests/support/box_closer.h"
#include "tests/support/message_pump.h"
#include "tests/support/screen.h"
#include "tests/support/wait.h"

namespace tarvolin::test {
namespace {

// A window that a left press drags as a title bar does (the frame sends it WM_NCLBUTTONDOWN with HTCAPTION,
// and the system's move runs until the button is up), and that counts the clicks it gets otherwise.
class DraggedWindow {
public:
    DraggedWindow() {
        static const ATOM atom = [] {
            WNDCLASSW wc{};
            wc.lpfnWndProc = &DraggedWindow::Proc;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
            wc.lpszClassName = L"TarvolinDraggedWindow";
            return RegisterClassW(&wc);
        }();
        hwnd_ = CreateWindowExW(0, MAKEINTATOM(atom), L"Dragged", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr,
                                nullptr, GetModuleHandleW(nullptr), this);
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~DraggedWindow() { DestroyWindow(hwnd_); }
    DraggedWindow(const DraggedWindow&) = delete;
    DraggedWindow& operator=(const DraggedWindow&) = delete;

    HWND get() const { return hwnd_; }
    RECT Place() const {
        RECT r;
        GetWindowRect(hwnd_, &r);
        return r;
    }
    bool dragging = false, dragged = false; // the move runs; it has returned
    int presses = 0, releases = 0;          // the clicks after the drag
    std::function<void()> afterDrag;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<DraggedWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (self && msg == WM_LBUTTONDOWN) {
            if (self->dragged || self->dragging) {
                ++self->presses;
                return 0;
            }
            self->dragging = true;
            SendMessageW(hwnd, WM_NCLBUTTONDOWN, HTCAPTION, 0);
            self->dragging = false;
            self->dragged = true;
            if (self->afterDrag) self->afterDrag();
            return 0;
        }
        if (self && msg == WM_LBUTTONUP && self->dragged) ++self->releases;
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }

    HWND hwnd_;
};

bool LeftButtonUp() {
    return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0;
}

constexpr const wchar_t* kBoxCaption = L"Box over a drag";

HWND BoxUp() {
    HWND box = FindWindowW(L"#32770", kBoxCaption);
    return box && IsWindowVisible(box) ? box : nullptr;
}

// Inside the box once it is up, whichever loop runs then: the user lets go of the button and answers it.
class ReleaseAndAnswer {
public:
    ReleaseAndAnswer() : timer_(SetTimer(nullptr, 0, 20, &ReleaseAndAnswer::Look)) { current_ = this; }
    ~ReleaseAndAnswer() {
        KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    ReleaseAndAnswer(const ReleaseAndAnswer&) = delete;
    ReleaseAndAnswer& operator=(const ReleaseAndAnswer&) = delete;
    bool answered = false;

private:
    static void CALLBACK Look(HWND, UINT, UINT_PTR, DWORD) {
        HWND box = BoxUp();
        if (!current_ || !box || current_->answered) return;
        if (!current_->released) {
            current_->released = true;
            LeftUpAt({190, 120});
            return;
        }
        if (!LeftButtonUp()) return;
        current_->answered = true;
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    static inline ReleaseAndAnswer* current_ = nullptr;
    UINT_PTR timer_;
    bool released = false;
};

class BoxEndsDrags : public ::testing::Test {
protected:
    void TearDown() override {
        LeftUpAt({700, 500});
        SetCursorPos(700, 500);
    }

    // Presses on the window and drags it 40 pixels right; while the move runs, a tick asks for a box: the move
    // ends as soon as the tick has returned to it, and the box opens after it. The user lets go of the button
    // while the box is up and answers it, then clicks elsewhere in the window (clickAfter). The place where the
    // tick found the window.
    RECT DragAndClickAfterABox(DraggedWindow& window, const std::function<void()>& inTick,
                               const std::function<void()>& clickAfter) {
        RECT placeAtBox{};
        bool boxDuringMove = false;
        window.afterDrag = [&] { boxDuringMove = BoxUp() != nullptr; };
        Later move(100, [&] { MoveMouseTo({190, 120}); });
        Later box(400, [&] {
            placeAtBox = window.Place();
            EXPECT_TRUE(window.dragging) << "the box is asked for inside the move";
            EXPECT_EQ(platform::SystemMessageSink().Show(L"A box over a drag", kBoxCaption, MB_OK), 0)
                << "it waits for the move to end";
            inTick();
        });
        // should the move go on, the test ends it, after a time no loaded machine needs
        Later stop(kLongDeadline, [&] {
            if (window.dragging) PostMessageW(window.get(), WM_LBUTTONUP, 0, 0);
        });
        ReleaseAndAnswer user;
        MoveMouseTo({150, 120});
        LeftDownAt({150, 120});
        EXPECT_TRUE(PumpUntil([&] { return user.answered && !BoxUp(); })) << "the box opened and was answered";
        EXPECT_FALSE(boxDuringMove) << "the box opened beneath the move";
        clickAfter();
        EXPECT_TRUE(PumpUntil([&] { return window.dragged && window.releases == 1; }))
            << "the click reaches the window";
        EXPECT_FALSE(stop.Ran()) << "the move went on after the box";
        EXPECT_EQ(window.presses, 1);
        return placeAtBox;
    }
};

void ClickElsewhereInIt() {
    ClickAt({250, 250}); // the move, had it gone on, would take the pointer's way there
}

TEST_F(BoxEndsDrags, TheMoveEndsBeforeTheBoxOpensAndTheFirstClickAfterItClicks) {
    DraggedWindow window;
    const RECT atBox = DragAndClickAfterABox(
        window, [] {}, ClickElsewhereInIt);
    EXPECT_EQ(atBox.left, 140) << "the window followed the drag until the box was asked for";
    const RECT now = window.Place();
    EXPECT_TRUE(EqualRect(&now, &atBox)) << "and stayed there: " << now.left << "," << now.top;
}

// The tick runs a loop of its own after asking for the box (as a failed re-dial lets pending messages run),
// which takes whatever was queued.
TEST_F(BoxEndsDrags, TheMoveEndsAlsoWhenALoopOfTheTickRunsAfterAskingForTheBox) {
    DraggedWindow window;
    TickCounter ticks(50); // the program's timers go on meanwhile
    const RECT atBox = DragAndClickAfterABox(
        window, [] { PumpUntil([] { return true; }); }, ClickElsewhereInIt);
    const RECT now = window.Place();
    EXPECT_TRUE(EqualRect(&now, &atBox)) << now.left << "," << now.top;
}

// A window kept behind a box must not keep the mouse, or the clicks meant for the box would go to it: a
// control of a window the box disables, as a frame holds it for a pressed caption button.
TEST_F(BoxEndsDrags, AnOpeningBoxTakesTheCaptureFromTheWindowsBehindIt) {
    DraggedWindow window;
    HWND control = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 10, 10, 50, 20, window.get(), nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    forms::Form box{L"Box"};
    box.SetCaption(L"盒子");
    HWND heldDuringBox = control;
    Later inside(50, [&] {
        heldDuringBox = GetCapture();
        box.Hide();
    });
    SetCapture(control);
    box.Show(true);
    ASSERT_TRUE(inside.Ran());
    EXPECT_EQ(heldDuringBox, nullptr);
    box.Unload();
}

// A box asked for by a tick while a popup menu is open closes the menu first and opens once it has returned.
TEST_F(BoxEndsDrags, AMenuOpenWhenABoxIsAskedForClosesFirst) {
    DraggedWindow window;
    SetForegroundWindow(window.get());
    forms::Menu menu{L"Menu"};
    menu.Add(L"Item", L"项目");
    bool menuUp = false;
    int answer = -1;
    Later ask(200, [&] {
        const HWND shown = FindWindowW(L"#32768", nullptr);
        menuUp = shown && IsWindowVisible(shown);
        answer = platform::SystemMessageSink().Show(L"A box over a menu", kBoxCaption, MB_OK);
    });
    Later stop(kLongDeadline, [] { EndMenu(); }); // should the menu stay open
    BoxCloser closer(kBoxCaption);
    menu.Popup(window.get(), POINT{150, 150});
    EXPECT_TRUE(menuUp);
    EXPECT_EQ(answer, 0) << "it waits for the menu to close";
    EXPECT_FALSE(closer.seen().seen) << "a box beneath the menu";
    EXPECT_FALSE(stop.Ran()) << "the menu stayed open";
    EXPECT_TRUE(PumpUntil([&] { return closer.seen().seen && !BoxUp(); })) << "the box opened after it";
}

// A date picker's calendar dropped down stands over its window as a popup of its own: a box asked for meanwhile
// closes it before it shows, and the picker drops it down again at the next click.
TEST_F(BoxEndsDrags, ADatePickersCalendarDroppedDownClosesBeforeTheBoxShows) {
    DraggedWindow window;
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_DATE_CLASSES};
    InitCommonControlsEx(&classes);
    HWND picker = CreateWindowExW(0, DATETIMEPICK_CLASSW, L"", WS_CHILD | WS_VISIBLE, 10, 10, 120, 22, window.get(),
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(picker, nullptr);
    const auto calendarShown = [picker] {
        const auto calendar = reinterpret_cast<HWND>(SendMessageW(picker, DTM_GETMONTHCAL, 0, 0));
        return calendar && IsWindowVisible(GetAncestor(calendar, GA_ROOT));
    };
    const auto dropDown = [picker] { // a click on its button, at the right end
        RECT client{};
        GetClientRect(picker, &client);
        const LPARAM at = MAKELPARAM(client.right - 6, client.bottom / 2);
        SendMessageW(picker, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(picker, WM_LBUTTONUP, 0, at);
    };
    dropDown();
    ASSERT_TRUE(calendarShown()) << "dropped down";
    EXPECT_TRUE(BoxUpUntil([&] { return !calendarShown(); })) << "closed while the box is up";
    EXPECT_FALSE(calendarShown());
    Pump();
    dropDown();
    EXPECT_TRUE(calendarShown()) << "dropped down again";
    dropDown();
}

} // namespace
} // namespace tarvolin::test
