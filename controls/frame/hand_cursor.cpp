#include "controls/frame/hand_cursor.h"

#include <array>
#include <cstdint>

namespace tarvolin::controls::frame {

namespace {

constexpr int kSize = 32;

// 'X' black outline, '.' white, blank clear; the rows below the hand are clear.
// clang-format off
constexpr const char* kHand[] = {
    "            XX",
    "           X..X",
    "           X..X",
    "           X..X",
    "           X..X",
    "           X..XXX",
    "           X..X..XXX",
    "           X..X..X..XX",
    "        XX X..X..X..X.X",
    "       X..XX..X..X..X..X",
    "       X...X...........X",
    "        X..X...........X",
    "         X.............X",
    "         X.............X",
    "          X............X",
    "          X...........X",
    "           X..........X",
    "           X.........X",
    "            X........X",
    "            XXXXXXXXXX",
};
// clang-format on

} // namespace

platform::unique_hcursor MakePointingHand() {
    // monochrome masks, one bit a pixel, rows of 32 bits, the leftmost pixel in the high bit
    std::array<std::uint8_t, kSize * kSize / 8> andMask{}, xorMask{};
    andMask.fill(0xFF);
    for (int y = 0; y < static_cast<int>(std::size(kHand)); ++y)
        for (int x = 0; kHand[y][x] != '\0'; ++x) {
            const char c = kHand[y][x];
            if (c == ' ') continue;
            const std::size_t byte = static_cast<std::size_t>(y * kSize / 8 + x / 8);
            const auto bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
            andMask[byte] = static_cast<std::uint8_t>(andMask[byte] & ~bit);
            if (c == '.') xorMask[byte] = static_cast<std::uint8_t>(xorMask[byte] | bit);
        }
    return platform::unique_hcursor(
        CreateCursor(GetModuleHandleW(nullptr), 12, 1, kSize, kSize, andMask.data(), xorMask.data()));
}

} // namespace tarvolin::controls::frame
