#pragma once

// TempFolder: a folder of its own under the temporary folder, removed with all it holds.

#include <filesystem>
#include <string>
#include <vector>

namespace tarvolin::test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::wstring& Path() const { return path_; }
    std::wstring File(const wchar_t* name) const { return path_ + L"\\" + name; }
    // Puts a small file at a path below the folder, making its folders.
    void Put(const std::filesystem::path& relative) const;
    // Every file below the folder, as relative generic paths, sorted.
    std::vector<std::wstring> Files() const;

private:
    std::wstring path_;
};

} // namespace tarvolin::test
