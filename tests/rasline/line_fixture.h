#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <string_view>

#include "platform/remote_access_system.h"
#include "tools/rasline/state_file.h"

namespace tarvolin::test {

// A state file of its own for each test, named to the line through TARVOLIN_RASLINE.
class LineTest : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t dir[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, dir);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::wstring(dir) + L"rasline-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::wstring(info->name(), info->name() + std::char_traits<char>::length(info->name())) + L".ini";
        for (auto& c : path_)
            if (c == L'/') c = L'_';
        SetEnvironmentVariableW(L"TARVOLIN_RASLINE", path_.c_str());
    }
    void TearDown() override {
        DeleteFileW(path_.c_str());
        SetEnvironmentVariableW(L"TARVOLIN_RASLINE", nullptr);
    }

    void Write(std::string_view utf8) {
        HANDLE file = CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(file, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
        CloseHandle(file);
    }
    platform::LineState Read() {
        bool filledIn = false;
        return rasline::LoadState(path_, rasline::UnixMilliseconds(), filledIn);
    }

    platform::SystemRemoteAccess ras;
    std::wstring path_;
};

} // namespace tarvolin::test
