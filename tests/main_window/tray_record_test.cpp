/*
 * Checks how the three text fields of a tray icon record are filled: each text is set through its
 * own setter, read back up to the terminating zero and converted from the system code page. The
 * expected cut assumes two bytes for a Chinese character, so the test needs code page 936 as the
 * system's.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/system_code_page.h"
#include "platform/tray_icon.h"

namespace tarvolin::platform {
namespace {

TEST(TrayRecord, TextsGoInTheCodePageCutToTheirFieldsOnWholeCharacters) {
    const std::wstring chinese(200, L'宽'); // two bytes each in code page 936
    const struct {
        const char* field;
        void (*set)(NotifyIconRecord&, std::wstring_view);
        std::size_t size;
    } fields[] = {
        {"szTip", &SetTip, 128},
        {"szInfo", &SetInfo, 256},
        {"szInfoTitle", &SetInfoTitle, 64},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.field);
        for (const std::wstring& text : {std::wstring(L"Tarvolin\r\n状态: 宽带未连接"), chinese, chinese + L"x"}) {
            NotifyIconRecord record = NewNotifyIconRecord();
            f.set(record, text);
            // The three sizes differ, so the size alone tells which field to read.
            const CHAR* field = f.size == 128 ? record.szTip : f.size == 256 ? record.szInfo : record.szInfoTitle;
            const std::size_t length = strnlen(field, f.size);
            ASSERT_LT(length, f.size); // always zero-terminated
            const std::wstring stored = FromSystemCodePage(std::string_view(field, length));
            // One byte is kept for the zero: 128 leaves 127, which hold 63 characters in 126
            // bytes, and the odd byte must not receive half a character.
            const std::size_t fits = (f.size - 1) / 2; // whole two-byte characters
            EXPECT_EQ(stored, text.size() <= fits ? text : text.substr(0, fits));
        }
    }
    EXPECT_EQ(NewNotifyIconRecord().cbSize, sizeof(NotifyIconRecord));
}

} // namespace
} // namespace tarvolin::platform
