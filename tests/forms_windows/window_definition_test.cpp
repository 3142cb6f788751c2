/*
 * Checks that loading a form from a static table builds its controls, nests them and hands each
 * its settings, and that a bad table makes the load throw. Box is the one registered kind: it
 * records which start-up path ran and the caption it read, and as a container it offers its own
 * window as parent. The tests load a form from a table, look controls up by name and index, and
 * compare the recorded values with the real window handles.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "forms/control_kinds.h"
#include "forms/window_definition.h"

namespace tarvolin::forms {
namespace {

// A windowed container that remembers how its settings came.
class Box : public Control, public ControlContainer {
public:
    std::wstring caption;
    std::wstring howStarted;

    HWND ContainerWindow() const override { return hWnd(); }
    Form* ContainerForm() const override { return HostForm(); }

protected:
    void CreateWindowIn(HWND parent, const RECT& pixels) override {
        CreateHandle(0, RegisterWindowClass(L"TarvolinTestBox", 0), L"", ChildStyle(), pixels, parent);
    }
    void InitProperties() override { howStarted = L"new"; }
    void ReadProperties(const PropertyBag& settings) override {
        howStarted = L"restored";
        caption = settings.ReadString(L"Caption", L"Box");
    }
};

class WindowDefinitionTest : public ::testing::Test {
protected:
    // Runs before each test, so the kind is known by the time a table naming it is loaded.
    void SetUp() override { RegisterControlKind<Box>(L"Box"); }
};

// The lower-case kind and setting names are deliberate input for the case-blind lookups. The two
// Inner entries share a name and differ by index, while -1 marks a control without one.
const WindowDefinition kHost{
    .caption = L"宿主",
    .rect = {0, 0, 6000, 4500},
    .controls = {
        {L"Box", L"Frame1", -1, L"", {0, 0, 6000, 4500}, {{L"caption", L"外框"}}},
        {L"box", L"Inner", 0, L"Frame1", {150, 300, 975, 375}, {}},
        {L"Box", L"Inner", 1, L"Frame1", {1200, 300, 975, 375}, {{L"visible", false}, {L"tooltiptext", L"提示"}}},
    },
};

TEST_F(WindowDefinitionTest, AThreeLineTableBuildsAHost) {
    Form form(L"Host", kHost);
    form.Load();
    EXPECT_EQ(form.Caption(), L"宿主");
    EXPECT_FALSE(form.Visible());

    auto& frame = form.Get<Box>(L"frame1");
    auto& first = form.Get<Box>(L"Inner", 0);
    auto& second = form.Get<Box>(L"INNER", 1);
    EXPECT_EQ(frame.caption, L"外框");  // keys matched without regard to case
    EXPECT_EQ(first.caption, L"Box");   // a missing key reads as its default
    EXPECT_EQ(first.howStarted, L"restored");

    EXPECT_EQ(first.Container(), &frame);
    EXPECT_EQ(GetParent(first.hWnd()), frame.hWnd());
    RECT place;
    GetWindowRect(first.hWnd(), &place);
    // Two points turn the whole screen rectangle into the frame's client coordinates. At 15 twips
    // a pixel, 150 and 300 twips give 10 and 20.
    MapWindowPoints(HWND_DESKTOP, frame.hWnd(), reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(place.left, 10);
    EXPECT_EQ(place.top, 20);
    EXPECT_EQ(frame.ContainedControls(), (std::vector<Control*>{&first, &second}));

    EXPECT_FALSE(second.Visible());
    // The style bit is read because IsWindowVisible would be false for any child of a form not yet
    // shown.
    EXPECT_FALSE(GetWindowLongPtrW(second.hWnd(), GWL_STYLE) & WS_VISIBLE);
    EXPECT_EQ(second.ToolTipText(), L"提示");

    // added by code: a new instance
    auto& added = static_cast<Box&>(form.AddControl(std::make_unique<Box>(), L"m_picRight"));
    EXPECT_EQ(added.howStarted, L"new");
    EXPECT_NE(added.hWnd(), nullptr);
    form.Unload();

    form.Load();  // a second load builds the table again
    // Three, not four: the control added by code does not come back.
    EXPECT_EQ(form.Controls().size(), 3u);
    form.Unload();
}

TEST_F(WindowDefinitionTest, ATableWithAnUnknownKindOrContainerFails) {
    const WindowDefinition unknownKind{.controls = {{L"NoSuchKind", L"X1", -1, L"", {}, {}}}};
    const WindowDefinition unknownContainer{.controls = {{L"Box", L"X1", -1, L"Nowhere", {}, {}}}};
    for (const WindowDefinition* definition : {&unknownKind, &unknownContainer}) {
        Form form(L"Broken", *definition);
        EXPECT_THROW(form.Load(), RuntimeError);
    }
}

} // namespace
} // namespace tarvolin::forms
