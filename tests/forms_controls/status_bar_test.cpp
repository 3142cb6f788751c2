#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "forms/error.h"
#include "forms/ready/status_bar.h"
#include "tests/forms_controls/host_window.h"

namespace tarvolin::forms {
namespace {

std::vector<int> RightEdges(HWND bar) {
    int count = static_cast<int>(SendMessageW(bar, SB_GETPARTS, 0, 0));
    std::vector<int> edges(count);
    SendMessageW(bar, SB_GETPARTS, count, reinterpret_cast<LPARAM>(edges.data()));
    return edges;
}

TEST(StatusBar, ShowsEachPanelsText) {
    test::HostWindow host;
    StatusBar bar;
    bar.Create(host.hwnd(), {3, 175, 348, 195});
    bar.SetPanelWidths({140, 600});
    EXPECT_EQ(RightEdges(bar.hwnd()), (std::vector<int>{140, 740}));
    EXPECT_EQ(bar.PanelText(1), L"");

    bar.SetPanelText(1, L"宽带┊已连接 01:02:03");
    bar.SetPanelText(2, L"下载: 1.5 KB/S 上传: 0 KB/S");
    EXPECT_EQ(bar.PanelText(1), L"宽带┊已连接 01:02:03");
    EXPECT_EQ(bar.PanelText(2), L"下载: 1.5 KB/S 上传: 0 KB/S");

    bar.SetPanelText(2, L"");
    EXPECT_EQ(bar.PanelText(2), L"");
}

TEST(StatusBar, KeepsTextsWhenPanelsAreAdded) {
    test::HostWindow host;
    StatusBar bar;
    bar.Create(host.hwnd(), {3, 300, 660, 317});
    bar.SetPanelWidths({100, 100});
    bar.SetPanelText(1, L"次数:  3 次");
    bar.SetPanelWidths({100, 200, 357});
    EXPECT_EQ(bar.PanelCount(), 3);
    EXPECT_EQ(bar.PanelText(1), L"次数:  3 次");
    EXPECT_EQ(bar.PanelText(3), L"");
}

TEST(StatusBar, RefusesAPanelItDoesNotHave) {
    test::HostWindow host;
    StatusBar bar;
    bar.Create(host.hwnd(), {0, 0, 300, 20});
    bar.SetPanelWidths({100, 200});
    for (int panel : {0, 3}) {
        try {
            bar.SetPanelText(panel, L"x");
            ADD_FAILURE() << "panel " << panel;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), kSubscriptOutOfRange);
        }
    }
}

} // namespace
} // namespace tarvolin::forms
