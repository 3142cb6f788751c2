/*
 * Makes a uniquely named folder for a test, fills and lists it, and deletes it when the object
 * goes.
 */
#include "tests/support/temp_folder.h"

#include <windows.h>

#include <algorithm>
#include <fstream>
#include <system_error>

namespace tarvolin::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    wchar_t base[MAX_PATH];
    GetTempPathW(MAX_PATH, base);
    // The process id keeps test programs running at once apart, and the serial keeps apart the
    // folders of one process.
    static int serial = 0;
    path_ = std::wstring(base) + L"tarvolin-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++serial);
    std::error_code ignored;
    // Process ids are reused, so a folder left by an earlier run could have this name.
    fs::remove_all(path_, ignored);
    fs::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // a read-only, hidden or system file a test made must go too
    for (auto it = fs::recursive_directory_iterator(path_, ignored); it != fs::recursive_directory_iterator();
         it.increment(ignored))
        SetFileAttributesW(it->path().c_str(), FILE_ATTRIBUTE_NORMAL);
    // The form with an error code is used because an exception leaving a destructor would end the
    // program.
    fs::remove_all(path_, ignored);
}

void TempFolder::Put(const fs::path& relative) const {
    const fs::path file = fs::path(path_) / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

std::vector<std::wstring> TempFolder::Files() const {
    std::vector<std::wstring> files;
    for (const auto& item : fs::recursive_directory_iterator(path_))
        if (item.is_regular_file()) files.push_back(fs::relative(item.path(), path_).generic_wstring());
    // The order of directory iteration is unspecified, so tests can compare the list only once it
    // is sorted.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace tarvolin::test
