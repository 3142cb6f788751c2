/*
 * Shows the system's file-open dialog for the tab strip, first turning the "|" separated filter
 * into the NUL separated list that the dialog reads.
 */
#include "controls/tabstrip/strip/open_file_dialog.h"

#include <commdlg.h>

#include <algorithm>

#include "controls/tabstrip/strip/tab_strip.h"

namespace tarvolin::controls::tabstrip {

std::wstring OpenFileFilter(std::wstring_view filter) {
    // The length is given because the text holds NULs and would otherwise end at the first: 15
    // characters, a NUL, 3 characters and a NUL make 20.
    if (filter.empty()) return std::wstring(L"All Files (*.*)\0*.*\0", 20);
    std::wstring list(filter);
    std::replace(list.begin(), list.end(), L'|', L'\0');
    if (list.back() != L'\0') list += L'\0'; // the list ends in two NULs, one of them c_str()'s
    return list;
}

std::wstring ShowOpenFileDialog(HWND owner, const std::wstring& initialDir, std::wstring_view filter) {
    const std::wstring filters = OpenFileFilter(filter); // ends in the NUL of c_str() as well
    std::wstring file(MAX_PATH, L'\0');
    std::wstring title(MAX_PATH, L'\0');
    OPENFILENAMEW record{};
    record.lStructSize = OPENFILENAME_SIZE_VERSION_400W; // the layout every system since 2000 knows
    record.hwndOwner = owner;
    record.hInstance = GetModuleHandleW(nullptr);
    record.lpstrFilter = filters.c_str();
    record.lpstrFile = file.data();
    record.nMaxFile = MAX_PATH;
    record.lpstrFileTitle = title.data();
    record.nMaxFileTitle = MAX_PATH;
    record.lpstrInitialDir = initialDir.empty() ? nullptr : initialDir.c_str();
    record.lpstrTitle = L"Open File";
    // Zero also stands for a failure, such as a path too long for the buffer, so that comes back
    // empty like a cancel.
    if (!GetOpenFileNameW(&record)) return {};
    // Cuts the fixed buffer down to the path before its first NUL.
    file.resize(file.find(L'\0'));
    return file;
}

} // namespace tarvolin::controls::tabstrip

namespace tarvolin::controls {

std::wstring TabStrip::ShowFileOpenDialog(HWND lhWndOwner, const std::wstring& sInitDir,
                                          const std::wstring& sFilter) const {
    return tabstrip::ShowOpenFileDialog(lhWndOwner, sInitDir, sFilter);
}

} // namespace tarvolin::controls
