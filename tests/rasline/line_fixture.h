/*
 * Gives each test an ini file path in the temp folder and names it to the simulated line through
 * an environment variable. Write sets the scene there, calls on ras act on it, and Read shows what
 * they left.
 */
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/remote_access_system.h"
#include "tools/rasline/state_file.h"

namespace tarvolin::test {

inline platform::HRASCONN HandleOf(std::uint32_t id) {
    return reinterpret_cast<platform::HRASCONN>(static_cast<std::uintptr_t>(id));
}

// A state file of its own for each test, named to the line through TARVOLIN_RASLINE.
class LineTest : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t dir[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, dir);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test processes running side by side out of each other's files.
        path_ = std::wstring(dir) + L"rasline-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::wstring(info->name(), info->name() + std::char_traits<char>::length(info->name())) + L".ini";
        // A slash, as in the name of a parameterised test, would otherwise be taken for a folder.
        for (auto& c : path_)
            if (c == L'/') c = L'_';
        SetEnvironmentVariableW(L"TARVOLIN_RASLINE", path_.c_str());
    }
    void TearDown() override {
        DeleteFileW(path_.c_str());
        SetEnvironmentVariableW(L"TARVOLIN_RASLINE", nullptr);
    }

    void Write(std::string_view utf8) { ASSERT_TRUE(rasline::WriteState(path_, utf8)); }
    platform::LineState Read() { return rasline::ReadState(path_); }

    platform::SystemRemoteAccess ras;
    std::wstring path_;
};

} // namespace tarvolin::test
