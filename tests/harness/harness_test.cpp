// The prefix must look like a Chinese Windows XP, or every text and layout test means nothing.
#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>

#include <string>

#include "tests/support/pixels.h"

namespace {

std::wstring LocaleText(LCTYPE type) {
    wchar_t buffer[80] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buffer, 80);
    return buffer;
}

// A system callback: CALLBACK, which a lambda's pointer is not on i686
int CALLBACK FoundFont(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool FontFamilyExists(const wchar_t* face) {
    LOGFONTW font{};
    font.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    HDC dc = GetDC(nullptr);
    bool found = false;
    EnumFontFamiliesExW(dc, &font, FoundFont, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, dc);
    return found;
}

std::wstring FaceChosenFor(const wchar_t* face) {
    HFONT font = CreateFontW(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    wchar_t chosen[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, chosen);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(font);
    return chosen;
}

// The text as drawn: one character per pixel, ink or not.
std::wstring InkOf(const wchar_t* face, const wchar_t* text) {
    tarvolin::test::MemoryBitmap bitmap(32, 16);
    RECT all{0, 0, 32, 16};
    FillRect(bitmap.dc(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HFONT font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0, face);
    HGDIOBJ old = SelectObject(bitmap.dc(), font);
    SetBkMode(bitmap.dc(), TRANSPARENT);
    TextOutW(bitmap.dc(), 0, 0, text, static_cast<int>(wcslen(text)));
    SelectObject(bitmap.dc(), old);
    DeleteObject(font);
    std::wstring ink;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            ink += bitmap.Pixel(x, y) == RGB(255, 255, 255) ? L'.' : L'#';
    return ink;
}

TEST(Harness, CodePageIsChinese) {
    EXPECT_EQ(GetACP(), 936u);
}

TEST(Harness, ShortDateIsYearMonthDay) {
    EXPECT_EQ(LocaleText(LOCALE_SSHORTDATE), L"yyyy-M-d");
}

TEST(Harness, FontsOfTheWindowsArePresent) {
    EXPECT_TRUE(FontFamilyExists(L"Tahoma"));
    EXPECT_NE(FaceChosenFor(L"宋体"), L"");
    EXPECT_NE(FaceChosenFor(L"SimSun"), L"Tahoma");
}

// Tahoma has no Chinese glyphs: the windows' Chinese texts come from the font it is linked to.
TEST(Harness, TahomaDrawsChineseThroughItsLinkedFont) {
    const std::wstring linked = InkOf(L"Tahoma", L"\x63D0\x793A"); // 提示
    EXPECT_NE(linked, InkOf(L"Tahoma", L"\xFFFF\xFFFF"));
    EXPECT_EQ(linked, InkOf(L"WenQuanYi Zen Hei", L"\x63D0\x793A"));
}

TEST(Harness, ThereIsADisplay) {
    EXPECT_GT(GetSystemMetrics(SM_CXSCREEN), 0);
    HWND hwnd = CreateWindowExW(0, L"STATIC", L"x", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                nullptr);
    ASSERT_NE(hwnd, nullptr);
    DestroyWindow(hwnd);
}

TEST(Harness, PixelHelperReadsBgr) {
    tarvolin::test::MemoryBitmap bitmap(8, 4);
    HBRUSH brush = CreateSolidBrush(RGB(0x12, 0x34, 0x56));
    RECT all{0, 0, 8, 4};
    FillRect(bitmap.dc(), &all, brush);
    DeleteObject(brush);
    SetPixelV(bitmap.dc(), 7, 3, RGB(0xFF, 0, 0));
    EXPECT_EQ(bitmap.Pixel(0, 0), RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(bitmap.Pixel(7, 3), 0x0000FFu);
    EXPECT_EQ(tarvolin::test::PixelOf(bitmap.dc(), 7, 3), 0x0000FFu);
}

// Where a folder lies once every link on the way is followed, as "\\?\<drive>:\...".
std::wstring FinalPathOf(const wchar_t* folder) {
    // Vista's call, which the headers of the XP target leave out; Wine has it
    using FinalPathByHandle = DWORD(WINAPI*)(HANDLE, wchar_t*, DWORD, DWORD);
    const auto finalPath = reinterpret_cast<FinalPathByHandle>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetFinalPathNameByHandleW")));
    HANDLE handle = CreateFileW(folder, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (!finalPath || handle == INVALID_HANDLE_VALUE) return L"";
    wchar_t path[MAX_PATH] = {};
    finalPath(handle, path, MAX_PATH, 0);
    CloseHandle(handle);
    return path;
}

// The shell folders a program writes into (the dialer's shortcuts go on the desktop) are the prefix's own
// on its drive C:, never the home folder Wine links them to, which two suites side by side would share.
TEST(Harness, ShellFoldersLieInsideThePrefix) {
    const struct {
        int csidl;
        const char* name;
    } folders[] = {{CSIDL_DESKTOPDIRECTORY, "Desktop"}, {CSIDL_PERSONAL, "Documents"}, {CSIDL_MYMUSIC, "Music"},
                   {CSIDL_MYPICTURES, "Pictures"},      {CSIDL_MYVIDEO, "Videos"},     {CSIDL_TEMPLATES, "Templates"}};
    for (const auto& folder : folders) {
        wchar_t path[MAX_PATH] = {};
        ASSERT_EQ(SHGetFolderPathW(nullptr, folder.csidl, nullptr, SHGFP_TYPE_CURRENT, path), S_OK) << folder.name;
        const std::wstring where = FinalPathOf(path);
        EXPECT_TRUE(where.starts_with(L"\\\\?\\C:\\")) << folder.name << " leads to " << where;
    }
}

} // namespace
