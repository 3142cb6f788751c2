// A strip wider than 10000 twips: its bands are as wide as the strip plus 1000, and every move of
// a control goes by that width.
#include <gtest/gtest.h>

#include <vector>

#include "fake_strip_site.h"

namespace tarvolin::test {
namespace {

constexpr double kWide = 12000.5, kBand = 13000;

struct WideStrip {
    FakeSite site;
    TabStrip strip;
    std::vector<FakeControl*> controls; // one of each tab, at Left 300 + tab of its page

    WideStrip() : strip(site) {
        site.width = kWide; // read with the properties
        strip.UserControl_ReadProperties(forms::PropertyBag{{L"tabcount", 4}, {L"activetab", 1}});
        strip.UserControl_Show();
        for (long tab = 0; tab < 4; ++tab)
            controls.push_back(&site.Add(300 + tab + (1 - tab) * kBand));
    }
};

TEST(WideStrip, SwitchingMovesControlsByTheStripsBandWidth) {
    WideStrip s;
    ASSERT_EQ(s.strip.BandWidth(), kBand);
    s.strip.SetActiveTab(3);
    ASSERT_EQ(s.strip.ActiveTab(), 3);
    for (long tab = 0; tab < 4; ++tab)
        EXPECT_EQ(s.controls[tab]->left, 300 + tab + (3 - tab) * kBand) << tab;
}

TEST(WideStrip, RemovingATabMovesTheFollowingBandsByTheStripsBandWidth) {
    WideStrip s;
    s.strip.RemoveTab(2);
    ASSERT_EQ(s.strip.ActiveTab(), 1);
    EXPECT_EQ(s.controls[0]->left, 300 + kBand);
    EXPECT_EQ(s.controls[1]->left, 301);
    EXPECT_EQ(s.controls[3]->left, 303 - kBand) << "tab 3 is tab 2 now";
}

} // namespace
} // namespace tarvolin::test
