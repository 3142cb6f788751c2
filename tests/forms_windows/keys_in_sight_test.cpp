// What stands out of sight, wholly outside the client area of what holds it, takes no focus, key or access key,
// whatever put it there; the Tab key goes round what is in sight, a container that takes the focus included.
#include <gtest/gtest.h>

#include <windows.h>

#include <cwchar>
#include <functional>
#include <string>
#include <vector>

#include "forms/control_kinds.h"
#include "forms/form.h"
#include "forms/in_sight.h"
#include "forms/user_control.h"
#include "forms/window_definition.h"
#include "tests/support/message_pump.h"
#include "tests/support/screen.h"

namespace tarvolin::forms {
namespace {

std::string Narrow(const wchar_t* name) {
    return std::string(name, name + wcslen(name));
}

// A control that takes the focus and tells which keys reached it.
class Keyed : public UserControl {
public:
    std::vector<std::string> keys;
    using UserControl::SetAccessKeys;
    using UserControl::SetControlContainer;

protected:
    void OnKeyDown(int& key, int&) override { keys.push_back("KeyDown " + std::to_string(key)); }
    void OnKeyUp(int& key, int&) override { keys.push_back("KeyUp " + std::to_string(key)); }
    void OnKeyPress(int& key) override { keys.push_back("KeyPress " + std::to_string(key)); }
    void OnAccessKeyPress(int& key) override { keys.push_back("AccessKey " + std::to_string(key)); }
};

// A container that takes the focus itself, as a tab strip does.
class Holder : public Keyed {
public:
    Holder() { SetControlContainer(true); }
};

// A container that never takes the focus, as a frame does.
class Shelf : public UserControl {
public:
    Shelf() {
        SetControlContainer(true);
        SetCanGetFocus(false);
    }
};

// At 15 twips a pixel. "Strip" shows 200 x 100 pixels: OnPage and Edge (which it cuts) stand in it, OffPage and
// Left far beside it. "Shelf" shows OnShelf, not OffShelf, which begins where it ends, and the half of Inner
// that holds nothing: Deep stands in Inner's client area but outside Shelf's.
const WindowDefinition& Table() {
    static const WindowDefinition table{.rect = {0, 0, 6000, 4500},
                                        .controls = {
                                            {L"SightHolder", L"Strip", -1, L"", {150, 150, 3000, 1500}, {}},
                                            {L"SightKeyed", L"OnPage", -1, L"Strip", {150, 150, 900, 375}, {}},
                                            {L"SightKeyed", L"OffPage", -1, L"Strip", {10150, 150, 900, 375}, {}},
                                            {L"SightKeyed", L"Edge", -1, L"Strip", {2700, 600, 900, 375}, {}},
                                            {L"SightKeyed", L"Left", -1, L"Strip", {-9850, 600, 900, 375}, {}},
                                            {L"SightShelf", L"Shelf", -1, L"", {150, 1800, 3000, 1500}, {}},
                                            {L"SightKeyed", L"OnShelf", -1, L"Shelf", {150, 150, 900, 375}, {}},
                                            {L"SightKeyed", L"OffShelf", -1, L"Shelf", {3000, 150, 900, 375}, {}},
                                            {L"SightHolder", L"Inner", -1, L"Shelf", {2400, 600, 1500, 750}, {}},
                                            {L"SightKeyed", L"Deep", -1, L"Inner", {900, 150, 450, 375}, {}},
                                            {L"SightKeyed", L"Last", -1, L"", {3450, 150, 900, 375}, {}},
                                        }};
    return table;
}

class KeysInSight : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterControlKind<Keyed>(L"SightKeyed");
        RegisterControlKind<Holder>(L"SightHolder");
        RegisterControlKind<Shelf>(L"SightShelf");
    }
    void SetUp() override {
        form_.Show();
        SetForegroundWindow(form_.hWnd());
        test::Pump();
    }
    void TearDown() override {
        test::SetModifiers(0);
        if (other_.Loaded()) other_.Unload();
        form_.Unload();
    }

    Keyed& Get(const wchar_t* name) { return form_.Get<Keyed>(name); }
    HWND Window(const wchar_t* name) { return form_.FindControl(name)->hWnd(); }
    // The name of the control with the focus, "form" for the form itself, "" for none of the form's.
    std::string Focus() const {
        if (GetFocus() && GetFocus() == form_.hWnd()) return "form";
        for (Control* control : form_.Controls())
            if (control->hWnd() && control->hWnd() == GetFocus()) return Narrow(control->Name().c_str());
        return "";
    }
    // Tab (or Shift+Tab) through the form's loop, as many times as asked: where the focus went each time.
    std::vector<std::string> Tabs(int times, bool forward) {
        test::SetModifiers(forward ? 0 : 1);
        std::vector<std::string> seen;
        for (int i = 0; i < times; ++i) {
            PostMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 0);
            test::Pump();
            seen.push_back(Focus());
        }
        test::SetModifiers(0);
        return seen;
    }

    Form form_{L"Sight", Table()};
    Form other_{L"Other"};
};

TEST_F(KeysInSight, TheTestStandsWhereItMeans) {
    for (const wchar_t* name : {L"Strip", L"OnPage", L"Edge", L"Shelf", L"OnShelf", L"Inner", L"Last"})
        EXPECT_TRUE(InSight(Window(name))) << Narrow(name);
    for (const wchar_t* name : {L"OffPage", L"Left", L"OffShelf", L"Deep"})
        EXPECT_FALSE(InSight(Window(name))) << Narrow(name);
    ShowWindow(Window(L"Strip"), SW_HIDE);
    EXPECT_FALSE(InSight(Window(L"OnPage"))) << "in a hidden container";
    ShowWindow(Window(L"Strip"), SW_SHOWNA);
}

TEST_F(KeysInSight, TabGoesRoundWhatIsInSightAndTheContainersThatTakeTheFocus) {
    const std::vector<std::string> round = {"Strip", "OnPage", "Edge", "OnShelf", "Inner", "Last"};
    Get(L"Last").SetFocus();
    test::Pump();
    std::vector<std::string> twice = round;
    twice.insert(twice.end(), round.begin(), round.end());
    EXPECT_EQ(Tabs(12, true), twice);

    Get(L"Strip").SetFocus();
    test::Pump();
    const std::vector<std::string> back = {"Last", "Inner", "OnShelf", "Edge", "OnPage", "Strip"};
    EXPECT_EQ(Tabs(6, false), back);

    // a page brought into sight by moving its controls is what Tab reaches next
    for (const wchar_t* name : {L"OnPage", L"OffPage", L"Edge", L"Left"}) {
        Control* control = form_.FindControl(name);
        control->SetLeft(control->Left() - 10000);
    }
    Get(L"Strip").SetFocus();
    test::Pump();
    EXPECT_EQ(Tabs(2, true), (std::vector<std::string>{"OffPage", "OnShelf"}));
}

// The focus on a control that goes out of sight goes to the container around it that takes the focus, else to
// the form, never to another stop, once the code that moved it has run; so does a focus put there.
TEST_F(KeysInSight, TheFocusLeavesWhatGoesOutOfSight) {
    struct Case {
        const wchar_t* focused;
        const wchar_t* moved; // null: the focus is put straight on an unseen control
        double by;
        std::string then;
    };
    const Case cases[] = {
        {L"OnPage", L"OnPage", 10000, "Strip"},  // its page went: its strip takes the focus
        {L"OnShelf", L"OnShelf", -5000, "form"}, // a frame takes none: the form
        {L"OnShelf", L"Shelf", -6000, "form"},   // its frame went too
        {L"OffPage", nullptr, 0, "Strip"},       {L"Deep", nullptr, 0, "Inner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.focused));
        if (c.moved) {
            Get(c.focused).SetFocus();
            test::Pump();
            ASSERT_EQ(GetFocus(), Window(c.focused));
            Control* moved = form_.FindControl(c.moved);
            moved->SetLeft(moved->Left() + c.by);
            EXPECT_EQ(GetFocus(), Window(c.focused)) << "left to when the mover's code has run";
            test::Pump();
            EXPECT_EQ(Focus(), c.then);
            moved->SetLeft(moved->Left() - c.by);
        } else {
            ::SetFocus(Window(c.focused));
            test::Pump();
            EXPECT_EQ(Focus(), c.then);
        }
    }
}

// A check still waiting when the window went does not hold up the checks of the window a later load makes.
TEST_F(KeysInSight, AFormLoadedAgainKeepsItsFocusInSightToo) {
    Get(L"OnPage").SetFocus();
    form_.FindControl(L"OnPage")->SetLeft(10150);
    form_.Unload();
    form_.Show();
    SetForegroundWindow(form_.hWnd());
    test::Pump();
    Get(L"OnPage").SetFocus();
    test::Pump();
    ASSERT_EQ(Focus(), "OnPage");
    form_.FindControl(L"OnPage")->SetLeft(10150);
    test::Pump();
    EXPECT_EQ(Focus(), "Strip");
}

TEST_F(KeysInSight, AKeyForAControlOutOfSightReachesNothing) {
    Keyed& off = Get(L"OffPage");
    Keyed& strip = Get(L"Strip");
    ::SetFocus(off.hWnd());
    for (UINT msg : {WM_KEYDOWN, WM_CHAR, WM_KEYUP})
        PostMessageW(off.hWnd(), msg, VK_SPACE, 0);
    PostMessageW(off.hWnd(), WM_SYSKEYDOWN, VK_SPACE, 1 << 29);
    test::Pump();
    EXPECT_TRUE(off.keys.empty());
    EXPECT_TRUE(strip.keys.empty()) << "nor the control the focus went to";
    EXPECT_EQ(Focus(), "Strip");
}

TEST_F(KeysInSight, AnAccessKeyOfAControlOutOfSightIsNoAccessKey) {
    Get(L"OffPage").SetAccessKeys(L"x");
    Get(L"Deep").SetAccessKeys(L"d");
    Get(L"Edge").SetAccessKeys(L"xd"); // cut by its strip, but in sight
    Get(L"Last").SetFocus();
    for (wchar_t key : {L'x', L'd'})
        PostMessageW(GetFocus(), WM_SYSCHAR, key, 1 << 29);
    test::Pump();
    EXPECT_TRUE(Get(L"OffPage").keys.empty());
    EXPECT_TRUE(Get(L"Deep").keys.empty());
    EXPECT_EQ(Get(L"Edge").keys, (std::vector<std::string>{"AccessKey 120", "AccessKey 100"}));
}

// Activated again, the form gives the focus back to the window that had it, itself included, unless that was
// disabled, hidden or went out of sight meanwhile: then to the container around it that takes the focus, else
// to itself.
TEST_F(KeysInSight, ActivationGivesTheFocusBackOnlyToWhatCanStillHoldIt) {
    struct Case {
        const wchar_t* focused; // null: the form itself
        std::function<void(Control&)> meanwhile;
        std::string then;
    };
    const auto away = [](Control& c) { c.SetLeft(c.Left() + 10000); };
    const auto disabled = [](Control& c) { c.SetEnabled(false); };
    const auto hidden = [](Control& c) { c.SetVisible(false); };
    const auto nothing = [](Control&) {};
    const Case cases[] = {
        {L"OnPage", nothing, "OnPage"}, {nullptr, nothing, "form"},   {L"OnPage", away, "Strip"},
        {L"OnPage", disabled, "Strip"}, {L"OnPage", hidden, "Strip"}, {L"OnShelf", away, "form"},
        {L"OnShelf", disabled, "form"}, {L"OnShelf", hidden, "form"}, {L"Deep", nothing, "Inner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focused ? Narrow(c.focused) : "the form");
        Control* control = c.focused ? form_.FindControl(c.focused) : nullptr;
        ::SetFocus(control ? control->hWnd() : form_.hWnd());
        other_.Show();
        SetForegroundWindow(other_.hWnd());
        test::Pump();
        ASSERT_NE(GetForegroundWindow(), form_.hWnd());
        const TwipsRect place = control ? control->Rect() : TwipsRect{};
        if (control) c.meanwhile(*control);
        SetForegroundWindow(form_.hWnd());
        test::Pump();
        EXPECT_EQ(Focus(), c.then);
        if (!control) continue;
        control->SetEnabled(true);
        control->SetVisible(true);
        control->Move(place.left, place.top);
    }
}

// A focus that must leave a control, disabled or hidden, goes where no key acts on its own: the container around
// it that takes the focus, else the form, never the next stop, which the same key pressed again would press. The
// form holding the focus takes Tab to the first stop, Shift+Tab to the last.
TEST_F(KeysInSight, TheFocusLeavesADisabledOrHiddenControlForNoOtherControl) {
    struct Case {
        const wchar_t* focused;
        const wchar_t* leaving; // the control disabled or hidden: the focused one or one around it
        std::string then;
    };
    const Case cases[] = {
        {L"OnPage", L"OnPage", "Strip"}, {L"OnShelf", L"OnShelf", "form"}, {L"Inner", L"Inner", "form"},
        {L"OnPage", L"Strip", "form"},   {L"OnShelf", L"Shelf", "form"},   {L"Last", L"Last", "form"},
    };
    for (bool hide : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(Narrow(c.leaving) + (hide ? " hidden" : " disabled"));
            Get(c.focused).SetFocus();
            ASSERT_EQ(Focus(), Narrow(c.focused));
            Control* leaving = form_.FindControl(c.leaving);
            if (hide)
                leaving->SetVisible(false);
            else
                leaving->SetEnabled(false);
            EXPECT_EQ(Focus(), c.then);
            test::Pump();
            EXPECT_EQ(Focus(), c.then) << "and after the check that follows";
            leaving->SetVisible(true);
            leaving->SetEnabled(true);
        }
    }

    Get(L"Edge").SetFocus();
    Get(L"Edge").SetEnabled(false);
    ASSERT_EQ(Focus(), "Strip");
    Get(L"Strip").SetEnabled(false);
    ASSERT_EQ(Focus(), "form");
    for (int key : {VK_RETURN, VK_SPACE}) {
        PostMessageW(form_.hWnd(), WM_KEYDOWN, key, 0);
        PostMessageW(form_.hWnd(), WM_KEYUP, key, 1u << 31);
    }
    test::Pump();
    for (Control* control : form_.Controls()) {
        if (auto* keyed = dynamic_cast<Keyed*>(control)) {
            EXPECT_TRUE(keyed->keys.empty()) << Narrow(control->Name().c_str());
        }
    }
    Get(L"Edge").SetEnabled(true);
    Get(L"Strip").SetEnabled(true);
    EXPECT_EQ(Tabs(1, true), std::vector<std::string>{"Strip"});
    ::SetFocus(form_.hWnd());
    EXPECT_EQ(Tabs(1, false), std::vector<std::string>{"Last"});

    ::SetFocus(nullptr); // no window holds it: the keys come to the form as system keys
    ASSERT_EQ(GetForegroundWindow(), form_.hWnd());
    ASSERT_TRUE(test::Type(VK_TAB));
    EXPECT_EQ(Focus(), "Strip");
}

} // namespace
} // namespace tarvolin::forms
