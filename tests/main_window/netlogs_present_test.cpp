/*
 * Creates NetLogs.dll in a fresh temporary folder as a file with given attributes, as a folder or
 * not at all, and checks whether NetLogsPresent accepts it.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "app/startup.h"
#include "tests/support/temp_folder.h"

namespace tarvolin::app::MofrmXP {
namespace {

// Archive and read-only files count; hidden or system ones do not, and neither does a folder of
// that name.
TEST(NetLogsPresent, OnlyANormalFileCounts) {
    enum Made { kNothing, kFile, kFolder };
    const struct {
        Made made;
        DWORD attributes;
        bool present;
    } cases[] = {
        {kNothing, 0, false},
        {kFile, FILE_ATTRIBUTE_NORMAL, true},
        {kFile, FILE_ATTRIBUTE_ARCHIVE, true},
        {kFile, FILE_ATTRIBUTE_READONLY, true},
        {kFile, FILE_ATTRIBUTE_HIDDEN, false},
        {kFile, FILE_ATTRIBUTE_SYSTEM, false},
        {kFile, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM, false},
        {kFolder, 0, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n++);
        // New for every row, because CREATE_NEW fails when the file already exists.
        test::TempFolder folder;
        const std::wstring netLogs = folder.File(L"NetLogs.dll");
        if (c.made == kFile) {
            HANDLE file =
                CreateFileW(netLogs.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, c.attributes, nullptr);
            ASSERT_NE(file, INVALID_HANDLE_VALUE);
            // Opened without sharing, so the handle is closed before the function looks at the
            // file.
            CloseHandle(file);
            if (c.attributes != FILE_ATTRIBUTE_NORMAL) { // which reads back as an archive
                // Masked, because the file system may add bits: read-only can read back as 33, and
                // 33 & 1 is still 1.
                ASSERT_EQ(GetFileAttributesW(netLogs.c_str()) & c.attributes, c.attributes);
            }
        } else if (c.made == kFolder) {
            ASSERT_TRUE(CreateDirectoryW(netLogs.c_str(), nullptr));
        }
        EXPECT_EQ(NetLogsPresent(folder.Path()), c.present);
    }
}

} // namespace
} // namespace tarvolin::app::MofrmXP
