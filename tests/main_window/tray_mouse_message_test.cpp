#include <gtest/gtest.h>

#include "app/windows/tray_mouse_message.h"

namespace {

using tarvolin::app::TrayMouseMessage;
using tarvolin::forms::PixelScale;

// Every mouse message the shell reports on the icon, 0x200 (move) to 0x209 (middle double click), at
// every whole resolution from 72 to 240 DPI: X arrives as the message's pixel in twips (1440 / DPI
// each) held in single precision, whether the product was taken in double or in single precision.
TEST(TrayMouseMessage, IsRecoveredExactlyAtEveryResolution) {
    for (int dpi = 72; dpi <= 240; ++dpi) {
        const PixelScale scale = PixelScale::FromDpi(dpi, dpi);
        for (int message = 0x200; message <= 0x209; ++message) {
            const float fromDouble = static_cast<float>(message * 1440.0 / dpi);
            const float fromSingle = static_cast<float>(message) * (1440.0f / static_cast<float>(dpi));
            EXPECT_EQ(TrayMouseMessage(fromDouble, scale), message) << dpi << " DPI";
            EXPECT_EQ(TrayMouseMessage(fromSingle, scale), message) << dpi << " DPI";
        }
    }
}

// 100 DPI, where the left button's 514 came back as 514.0000068 and the click was lost; its neighbours
// stay apart.
TEST(TrayMouseMessage, TheLeftAndRightButtonsAt100Dpi) {
    const PixelScale scale = PixelScale::FromDpi(100, 100);
    EXPECT_EQ(TrayMouseMessage(static_cast<float>(514 * 14.4), scale), 514);
    EXPECT_EQ(TrayMouseMessage(static_cast<float>(517 * 14.4), scale), 517);
    EXPECT_EQ(TrayMouseMessage(static_cast<float>(515 * 14.4), scale), 515);
    EXPECT_EQ(TrayMouseMessage(0.0f, scale), 0);
}

} // namespace
