// MakeNetLogs <folder> [--replace]
// Makes an empty NetLogs.dll in the folder with a new random password, and stores that password
// as the installation setting the dialer unlocks it with. An existing log is kept unless --replace.
#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "app/usagelog/log_database.h"
#include "app/usagelog/log_password.h"
#include "app/usagelog/utf8.h"
#include "platform/crypto.h"

namespace {

using namespace tarvolin;

int Fail(const char* what, const std::wstring& path) {
    std::fprintf(stderr, "MakeNetLogs: %s: %s\n", what, app::Utf8(path).c_str());
    return 1;
}

// Nobody types it: the dialer reads it from the setting.
std::wstring NewPassword() {
    std::uint8_t bytes[20];
    if (!platform::RandomBytes(bytes)) return {};
    std::wstring text;
    for (std::uint8_t b : bytes) {
        text += L"0123456789abcdef"[b >> 4];
        text += L"0123456789abcdef"[b & 15];
    }
    SecureZeroMemory(bytes, sizeof bytes);
    return text;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    std::wstring folder;
    bool replace = false;
    int folders = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::wstring_view(argv[i]) == L"--replace") {
            replace = true;
        } else {
            folder = argv[i];
            ++folders;
        }
    }
    if (folders != 1 || folder.empty()) {
        std::fputs("usage: MakeNetLogs <folder> [--replace]\n", stderr);
        return 2;
    }
    if (folder.back() != L'\\' && folder.back() != L'/') folder += L'\\';
    const std::wstring path = folder + app::kLogFileName;
    if (!replace && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
        return Fail("a usage log is already there (--replace makes a new, empty one)", path);

    std::wstring password = NewPassword();
    if (password.empty()) return Fail("the cryptographic provider gave no random bytes", path);
    // made aside and moved in last, so a failure leaves the old file and its setting as they were
    const std::wstring made = path + L".new";
    DeleteFileW(made.c_str());
    bool created = app::LogDatabase::Create(made, password) == app::LogError::None;
    bool stored = created && app::StoreLogPassword(password);
    SecureZeroMemory(password.data(), password.size() * sizeof(wchar_t));
    if (!created) return Fail("cannot make the database (Windows XP needs SP3 for SHA-256)", made);
    if (!stored) {
        DeleteFileW(made.c_str());
        return Fail("cannot store the setting under HKLM\\Software\\Tarvolin (run as administrator)", path);
    }
    if (!MoveFileExW(made.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) return Fail("cannot move it in", path);
    std::printf("MakeNetLogs: made %s\n", app::Utf8(path).c_str());
    return 0;
}
