/*
 * Checks a status bar's panels: their edges as the native control holds them, their texts, and the
 * error for a panel number out of range. Panels are numbered from 1, and their widths are given in
 * twips.
 */
#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "forms/error.h"
#include "forms/ready/status_bar.h"
#include "forms/units.h"
#include "tests/forms_controls/controls_test.h"

namespace tarvolin::forms {
namespace {

// The first call, with a count of 0, just returns the number of parts; the second fills in that
// many right edges.
std::vector<int> RightEdges(HWND bar) {
    int count = static_cast<int>(SendMessageW(bar, SB_GETPARTS, 0, 0));
    std::vector<int> edges(count);
    SendMessageW(bar, SB_GETPARTS, count, reinterpret_cast<LPARAM>(edges.data()));
    return edges;
}

class StatusBarTest : public ControlsTest {
protected:
    StatusBar& bar = Add<StatusBar>(L"StatusBar1", {45, 2630, 5180, 300});
};

TEST_F(StatusBarTest, ShowsEachPanelsText) {
    bar.SetPanelWidths({2100, 9000});
    const PixelScale& scale = PixelScale::Screen();
    // Edges add up from the left: 2100, then 2100 + 9000 = 11100. The sum is converted as a whole,
    // so rounding errors don't pile up from panel to panel.
    EXPECT_EQ(RightEdges(bar.hWnd()), (std::vector<int>{scale.WholePixelsX(2100), scale.WholePixelsX(11100)}));
    EXPECT_EQ(bar.PanelText(1), L"");

    bar.SetPanelText(1, L"宽带┊已连接 01:02:03");
    bar.SetPanelText(2, L"下载: 1.5 KB/S 上传: 0 KB/S");
    EXPECT_EQ(bar.PanelText(1), L"宽带┊已连接 01:02:03");
    EXPECT_EQ(bar.PanelText(2), L"下载: 1.5 KB/S 上传: 0 KB/S");

    bar.SetPanelText(2, L"");
    EXPECT_EQ(bar.PanelText(2), L"");
}

TEST_F(StatusBarTest, KeepsTextsWhenPanelsAreAdded) {
    bar.SetPanelWidths({1500, 1500});
    bar.SetPanelText(1, L"次数:  3 次");
    bar.SetPanelWidths({1500, 3000, 5375});
    EXPECT_EQ(bar.PanelCount(), 3);
    EXPECT_EQ(bar.PanelText(1), L"次数:  3 次");
    EXPECT_EQ(bar.PanelText(3), L"");
}

TEST_F(StatusBarTest, RefusesAPanelItDoesNotHave) {
    bar.SetPanelWidths({1500, 3000});
    // With two panels, 0 and 3 are the nearest numbers outside the range on either side.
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
