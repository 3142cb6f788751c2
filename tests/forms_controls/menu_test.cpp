#include <string>

#include "forms/intrinsic/menu.h"
#include "forms/intrinsic/timer.h"
#include "tests/forms_controls/controls_test.h"

namespace tarvolin::forms {
namespace {

// The tray menu's shape: access keys, separators, a disabled item.
class MenuTest : public ControlsTest {
protected:
    void SetUp() override {
        for (auto [name, caption] : {std::pair{L"MenuConnect", L"连接网络(&C)"},
                                     {L"MenuBreak", L"断开网络(&B)"},
                                     {L"Separator1", L"-"},
                                     {L"MenuTime", L"时间统计(&T)"}}) {
            MenuItem& item = menu.Add(name, caption);
            item.Click.Connect([this, &item] { clicked += item.Name() + L";"; });
        }
        menu.Find(L"menubreak")->SetEnabled(false);
    }
    // Keys queued before the popup are what its menu loop reads first.
    void PopupWithKeys(std::initializer_list<std::pair<UINT, WPARAM>> keys) {
        for (auto [msg, key] : keys)
            PostMessageW(form.hWnd(), msg, key, 0);
        PostMessageW(form.hWnd(), WM_KEYDOWN, VK_ESCAPE, 0); // closes the menu if nothing else did
        menu.Popup(form.hWnd(), POINT{200, 200});
    }
    Menu menu{L"MenuTray"};
    std::wstring clicked;
};

TEST_F(MenuTest, AnAccessKeyClicksItsItem) {
    PopupWithKeys({{WM_CHAR, L't'}});
    EXPECT_EQ(clicked, L"MenuTime;");
}

TEST_F(MenuTest, DisabledHiddenAndDismissedItemsDoNotClick) {
    menu.Find(L"MenuConnect")->SetVisible(false);
    PopupWithKeys({{WM_CHAR, L'b'}, {WM_CHAR, L'c'}});
    PopupWithKeys({});
    EXPECT_EQ(clicked, L"");
}

TEST_F(MenuTest, AnItemEnabledWhileTheMenuIsOpenCanBeChosen) {
    // as the 200 ms monitor sets the items' states while the tray menu is open
    Timer& tick = Add<Timer>(L"Timer1", {});
    tick.TimerEvent.Connect([&] {
        tick.SetEnabled(false);
        menu.Find(L"MenuBreak")->SetEnabled(true);
        PostMessageW(form.hWnd(), WM_CHAR, L'b', 0);
        PostMessageW(form.hWnd(), WM_KEYDOWN, VK_ESCAPE, 0);
    });
    tick.SetInterval(20);
    menu.Popup(form.hWnd(), POINT{200, 200});
    EXPECT_EQ(clicked, L"MenuBreak;");
}

TEST_F(MenuTest, AClickHandlerMayRemoveItsItem) {
    MenuItem& time = *menu.Find(L"MenuTime");
    time.Click.Connect([&] { menu.Remove(time); });
    PopupWithKeys({{WM_CHAR, L't'}});
    EXPECT_EQ(menu.Find(L"MenuTime"), nullptr);
    EXPECT_EQ(menu.Count(), 3);
}

} // namespace
} // namespace tarvolin::forms
