#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "app/startup.h"

namespace tarvolin::app::MofrmXP {
namespace {

// A folder of its own per case, removed afterwards.
class Folder {
public:
    explicit Folder(int n) {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        path_ = std::wstring(temp) + L"netlogs-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(n);
        CreateDirectoryW(path_.c_str(), nullptr);
    }
    ~Folder() {
        const std::wstring file = File();
        SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(file.c_str());
        RemoveDirectoryW(file.c_str());
        RemoveDirectoryW(path_.c_str());
    }
    const std::wstring& Path() const { return path_; }
    std::wstring File() const { return path_ + L"\\NetLogs.dll"; }

private:
    std::wstring path_;
};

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
        SCOPED_TRACE(n);
        Folder folder(n++);
        if (c.made == kFile) {
            HANDLE file =
                CreateFileW(folder.File().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, c.attributes, nullptr);
            ASSERT_NE(file, INVALID_HANDLE_VALUE);
            CloseHandle(file);
            if (c.attributes != FILE_ATTRIBUTE_NORMAL) { // which reads back as an archive
                ASSERT_EQ(GetFileAttributesW(folder.File().c_str()) & c.attributes, c.attributes);
            }
        } else if (c.made == kFolder) {
            ASSERT_TRUE(CreateDirectoryW(folder.File().c_str(), nullptr));
        }
        EXPECT_EQ(NetLogsPresent(folder.Path()), c.present);
    }
}

} // namespace
} // namespace tarvolin::app::MofrmXP
