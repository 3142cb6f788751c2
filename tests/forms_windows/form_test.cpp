/*
 * Drives forms and controls through real window messages and checks the order of their life cycle.
 * RecordingControl and LoggedForm write their steps into a Log owned by the test, which compares
 * it with an expected list. Handlers may unload the form they run in, so tokens and a destroyed
 * flag show when objects become unusable and when they are freed. Later tests cover tray,
 * session-end and come-forward messages, and the twips behind a control's pixel rectangle.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <string>
#include <vector>

#include "forms/app.h"
#include "forms/control.h"
#include "forms/form.h"
#include "tests/support/wait.h"

namespace tarvolin::forms {
namespace {

using Log = std::vector<std::string>;

// A windowed control of our own class that writes its life cycle into a log.
class RecordingControl : public Control {
public:
    // The log is held by reference and the flag by pointer, so both must be declared before the
    // form that owns this control and outlive it.
    explicit RecordingControl(Log& log, bool* destroyed = nullptr) : log_(log), destroyed_(destroyed) {}
    ~RecordingControl() override {
        if (destroyed_) *destroyed_ = true;
    }

    Event<> Poked;  // raised when the window gets WM_APP, or by Poke
    std::wstring keys;

    // An event raised from code, outside any window message (as a value set from code raises Click).
    bool Poke() { return RaiseEvent(Poked); }

protected:
    void CreateWindowIn(HWND parent, const RECT& pixels) override {
        // Notes whether the parent is on screen: a form that showed itself before building its
        // controls would change the log.
        log_.push_back(IsWindowVisible(parent) ? "window (parent shown)" : "window");
        const wchar_t* cls = RegisterWindowClass(L"TarvolinTestControl", CS_DBLCLKS);
        CreateHandle(0, cls, L"", ChildStyle(), pixels, parent);
    }
    void Initialize() override { log_.push_back("Initialize"); }
    void InitProperties() override { log_.push_back("InitProperties"); }
    void RectChanged() override { log_.push_back("Resize"); }
    void Terminate() override { log_.push_back(hWnd() ? "Terminate" : "Terminate without window"); }
    std::wstring AccessKeys() const override { return keys; }
    void AccessKeyPressed(int& key) override { log_.push_back("AccessKey " + std::string(1, static_cast<char>(key))); }
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_APP) {
            // Taken before the event, since the handler may unload the form. The token then tests
            // false, but the object itself stays allocated until the dispatch returns, which is
            // what makes the use of log_ below valid.
            const AliveToken token = Token();
            Poked.Raise();
            log_.push_back(token ? "after Poked: alive" : "after Poked: gone");
            return 0;
        }
        return Control::HandleMessage(msg, wParam, lParam);
    }

private:
    Log& log_;
    bool* destroyed_;
};

// Connects a logging handler to the load, resize and unload events. The two cancel flags are read
// when the event comes, so a test may set them after the form has loaded.
class LoggedForm : public Form {
public:
    explicit LoggedForm(Log& log) : Form(L"Logged"), log_(log) {
        LoadEvent.Connect([this] { log_.push_back("Load"); });
        Resize.Connect([this] { log_.push_back("Form_Resize"); });
        QueryUnload.Connect([this](bool& cancel, UnloadMode mode) {
            log_.push_back("QueryUnload " + std::to_string(static_cast<int>(mode)));
            cancel = cancelQuery;
        });
        UnloadEvent.Connect([this](bool& cancel) {
            log_.push_back("Unload");
            cancel = cancelUnload;
        });
    }
    bool cancelQuery = false;
    bool cancelUnload = false;

private:
    Log& log_;
};

TEST(FormLifeCycle, RunsItsStepsInOrder) {
    Log log;
    LoggedForm form(log);
    form.SetBorderStyle(BorderStyle::None);
    form.Move(0, 0, 3000, 2000);
    form.AddControl(std::make_unique<RecordingControl>(log), L"One");
    form.AddControl(std::make_unique<RecordingControl>(log), L"Two");
    form.Show();
    ASSERT_TRUE(form.Unload());
    // Each step finishes for both controls before the next begins, and mode 1 marks an unload
    // asked for from code.
    const Log expected = {
        "window", "window",                  // the form stays hidden while its controls are made
        "Initialize", "Initialize",          //
        "InitProperties", "InitProperties",  //
        "Resize", "Resize",                  //
        "Load", "Form_Resize",               // the first showing is a resize
        "QueryUnload 1", "Unload",           //
        "Terminate", "Terminate",            // the windows still exist
    };
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(form.hWnd(), nullptr);
    EXPECT_TRUE(LoadedForms().empty());
}

TEST(FormLifeCycle, AHandlerCancelsTheUnload) {
    struct Case {
        bool cancelQuery, cancelUnload;
        Log expected;
    };
    // QueryUnload comes first; when it cancels, Unload is not raised at all. Mode 0 marks a close
    // that came through the window's own WM_CLOSE.
    const Case cases[] = {
        {true, false, {"QueryUnload 0"}},
        {false, true, {"QueryUnload 0", "Unload"}},
    };
    for (const Case& c : cases) {
        Log log;
        LoggedForm form(log);
        form.Load();
        log.clear();
        form.cancelQuery = c.cancelQuery;
        form.cancelUnload = c.cancelUnload;
        SendMessageW(form.hWnd(), WM_CLOSE, 0, 0);  // the system menu's Close, Alt+F4
        EXPECT_EQ(log, c.expected);
        EXPECT_TRUE(form.Loaded());
        EXPECT_TRUE(form.Alive());
    }
}

TEST(FormLifeCycle, AHandlerUnloadsTheWindowThatRaisedIt) {
    Log log;
    bool destroyed = false;
    LoggedForm form(log);
    auto& control = static_cast<RecordingControl&>(
        form.AddControl(std::make_unique<RecordingControl>(log, &destroyed), L"Button"));
    control.Poked.Connect([&] { form.Unload(); });
    form.Show();
    // Token and handle are both fetched now, because the control object is gone once the message
    // has been handled.
    const AliveToken formToken = form.Token();
    HWND controlWindow = control.hWnd();
    log.clear();

    SendMessageW(controlWindow, WM_APP, 0, 0);

    const Log expected = {"QueryUnload 1", "Unload", "Terminate", "after Poked: gone"};
    EXPECT_EQ(log, expected);  // the control's code ran on after the unload, on a live object
    EXPECT_TRUE(destroyed);    // and was freed when its dispatch returned
    EXPECT_FALSE(formToken);
    EXPECT_FALSE(IsWindow(controlWindow));
}

TEST(FormLifeCycle, AnEventRaisedFromCodeMayUnloadItsForm) {
    Log log;
    bool destroyed = false;
    LoggedForm form(log);
    auto& control = static_cast<RecordingControl&>(
        form.AddControl(std::make_unique<RecordingControl>(log, &destroyed), L"Check"));
    control.Poked.Connect([&] {
        form.Unload();
        EXPECT_FALSE(destroyed);  // the control is still there while its event runs
    });
    form.Load();
    // False tells the caller that the control did not outlive its event. Freeing waits until the
    // handler is done, so after this call the reference must not be used.
    EXPECT_FALSE(control.Poke());
    EXPECT_TRUE(destroyed);
}

TEST(FormLifeCycle, LoadsAgainAfterAnUnload) {
    Log log;
    LoggedForm form(log);
    form.Load();
    const AliveToken first = form.Token();
    form.Unload();
    form.Load();
    EXPECT_TRUE(form.Loaded());
    EXPECT_FALSE(first);  // a token of the earlier load stays false
    EXPECT_TRUE(form.Token());
    form.Unload();
}

TEST(FormLifeCycle, AModalShowReturnsWhenAHandlerHidesTheForm) {
    Log log;
    LoggedForm owner(log);
    owner.Show();
    LoggedForm dialog(log);
    auto& control = static_cast<RecordingControl&>(dialog.AddControl(std::make_unique<RecordingControl>(log), L"Ok"));
    control.Poked.Connect([&] {
        EXPECT_FALSE(IsWindowEnabled(owner.hWnd()));
        dialog.Unload();
    });
    // Load runs once the control has its window but before the modal loop starts, so the message
    // waits in the queue until that loop dispatches it. Without it nothing here would end
    // Show(true).
    dialog.LoadEvent.Connect([&] { PostMessageW(control.hWnd(), WM_APP, 0, 0); });
    dialog.Show(true);  // returns once the posted click unloaded it
    EXPECT_FALSE(dialog.Loaded());
    EXPECT_TRUE(IsWindowEnabled(owner.hWnd()));
    owner.Unload();
}

TEST(FormMouseMove, CarriesTheTrayCallbackAsX) {
    Form form(L"Tray");
    form.Load();
    int button = -1;
    float x = -1, y = -1;
    form.MouseMove.Connect([&](int b, int, float fx, float fy) { button = b, x = fx, y = fy; });
    HDC screen = GetDC(nullptr);
    // Mouse coordinates arrive in twips, so the test divides by this to get back the pixel value
    // that was sent.
    const float twipsPerPixel = 1440.0f / static_cast<float>(GetDeviceCaps(screen, LOGPIXELSX));
    ReleaseDC(nullptr, screen);
    // the shell sends the icon's id in wParam and the mouse message in lParam
    SendMessageW(form.hWnd(), WM_MOUSEMOVE, 1, WM_RBUTTONUP);
    // The icon's id, 1, arrives as the button. lParam is 517 (WM_RBUTTONUP, 0x0205): its low word
    // becomes x and its high word, 0, becomes y. At 96 dpi x is 517 * 15 = 7755 twips.
    EXPECT_EQ(button, 1);
    EXPECT_EQ(x / twipsPerPixel, static_cast<float>(WM_RBUTTONUP));
    EXPECT_EQ(y, 0.0f);
    form.Unload();
}

// Windows ending the session asks every top-level window (WM_QUERYENDSESSION, 0x0011), then tells each
// whether the end goes on (WM_ENDSESSION, 0x0016); the form stays loaded either way.
TEST(FormEndSession, TheQueryIsAnUnloadQueryAndTheEndIsTold) {
    constexpr UINT kQueryEndSession = 0x0011, kEndSession = 0x0016;
    constexpr LPARAM kLogOff = static_cast<LPARAM>(0x80000000);  // ENDSESSION_LOGOFF
    Log log;
    LoggedForm form(log);
    form.EndSession.Connect([&](bool ending) { log.push_back(ending ? "EndSession ending" : "EndSession off"); });
    form.Load();
    log.clear();

    // Answering TRUE allows the session to end. The FALSE sent next tells the form that it does
    // not end after all, so the program goes on.
    EXPECT_EQ(SendMessageW(form.hWnd(), kQueryEndSession, 0, 0), TRUE);
    EXPECT_EQ(SendMessageW(form.hWnd(), kEndSession, FALSE, 0), 0);
    // A cancelled unload query becomes FALSE, which refuses the end of the session.
    form.cancelQuery = true;
    EXPECT_EQ(SendMessageW(form.hWnd(), kQueryEndSession, 0, kLogOff), FALSE);
    form.cancelQuery = false;
    EXPECT_EQ(SendMessageW(form.hWnd(), kQueryEndSession, 0, kLogOff), TRUE);
    EXPECT_EQ(SendMessageW(form.hWnd(), kEndSession, TRUE, kLogOff), 0);

    const Log expected = {"QueryUnload 2", "EndSession off", "QueryUnload 2", "QueryUnload 2", "EndSession ending"};
    EXPECT_EQ(log, expected);  // no Unload: the system ends the program
    EXPECT_TRUE(form.Loaded());
    form.Unload();
}

// A second copy's request that the form come forward, as AskToComeForward sends it.
TEST(FormComeForward, TheHandlerShowsTheFormAndThenItOrItsOpenBoxTakesTheForeground) {
    Form main(L"Main");
    main.Load();
    int asked = 0;
    main.ComeForward.Connect([&] { ++asked; });
    EXPECT_EQ(SendMessageW(main.hWnd(), ComeForwardMessage(), 0, 0), 0) << "a form left hidden stays hidden";
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(main.Visible());
    EXPECT_NE(GetForegroundWindow(), main.hWnd());

    main.ComeForward.Connect([&] { main.Show(); });
    EXPECT_EQ(SendMessageW(main.hWnd(), ComeForwardMessage(), 0, 0), 1);
    EXPECT_TRUE(main.Visible());
    EXPECT_TRUE(test::PumpUntil([&] { return GetForegroundWindow() == main.hWnd(); }));

    Form box(L"Box");
    // Shown without blocking and owned by main, so asking main to come forward has to bring this
    // one to the front.
    box.Show(false, &main);
    Form elsewhere(L"Elsewhere"); // the user went on in another window
    elsewhere.Show();
    SetForegroundWindow(elsewhere.hWnd());
    ASSERT_TRUE(test::PumpUntil([&] { return GetForegroundWindow() == elsewhere.hWnd(); }));
    EXPECT_EQ(SendMessageW(main.hWnd(), ComeForwardMessage(), 0, 0), 1);
    EXPECT_TRUE(test::PumpUntil([&] { return GetForegroundWindow() == box.hWnd(); })) << "the box stays in front";
    elsewhere.Unload();
    box.Unload();
    main.Unload();
}

TEST(FormTaskbarCreated, ComesAsTheShellBroadcastsIt) {
    Form form(L"Tray");
    form.Load();
    int created = 0;
    form.TaskbarCreated.Connect([&] { ++created; });
    // Registering the same name gives the same message number throughout the session, so this is
    // the number the shell's broadcast carries.
    SendMessageW(form.hWnd(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_EQ(created, 1);
    form.Unload();
}

TEST(ControlGeometry, TwipsStayTheSourceOfTruth) {
    Log log;
    Form form(L"Geometry");
    form.SetBorderStyle(BorderStyle::None);
    form.Move(0, 0, 12000, 6000);
    Control& control = form.AddControl(std::make_unique<RecordingControl>(log), L"Box");
    form.Load();
    struct Case {
        TwipsRect twips;
        RECT pixels;
    };
    // TwipsRect holds left, top, width and height; RECT holds edges. In the third case top is 480
    // / 15 = 32 and height 375 / 15 = 25, so bottom is 57; left is -3345.33, rounded to -3345.
    // These pixels hold only for a 96 dpi display.
    const Case cases[] = {
        {{0, 0, 10000, 300}, {0, 0, 667, 20}},      // 666.67 px
        {{22.5, 7.5, 37.5, 52.5}, {2, 0, 4, 4}},   // 1.5 and 0.5 round to even: 2 and 0; 2.5 and 3.5 to 2 and 4
        {{-50180, 480, 975, 375}, {-3345, 32, -3280, 57}},
    };
    for (const Case& c : cases) {
        control.SetRect(c.twips);
        RECT window;
        GetWindowRect(control.hWnd(), &window);
        // GetWindowRect answers in screen coordinates; mapping the rectangle as two points puts it
        // in the form's client area, where the control was placed.
        MapWindowPoints(HWND_DESKTOP, form.hWnd(), reinterpret_cast<POINT*>(&window), 2);
        EXPECT_TRUE(EqualRect(&window, &c.pixels))
            << c.twips.left << ": " << window.left << "," << window.top << "," << window.right << "," << window.bottom;
        // Converted back from pixels, the first case would be 667 * 15 = 10005 twips wide instead
        // of 10000.
        EXPECT_EQ(control.Rect(), c.twips);  // not rounded back
    }
    // moved by other means: the twips follow the pixels
    SetWindowPos(control.hWnd(), nullptr, 10, 20, 30, 40, SWP_NOZORDER);
    // At 15 twips per pixel, 10, 20, 30 and 40 pixels become 150, 300, 450 and 600.
    EXPECT_EQ(control.Rect(), (TwipsRect{150, 300, 450, 600}));
    form.Unload();
}

} // namespace
} // namespace tarvolin::forms
