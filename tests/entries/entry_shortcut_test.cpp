/*
 * Checks the helpers that lead from an entry's name to its shortcut file, without a view or a
 * phone book. A name has to pass as a plain file name to give a path directly in the given folder,
 * and deletion removes the one file of that name and returns whether it did.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/entries/entry_shortcut.h"
#include "platform/system_code_page.h"
#include "tests/entries/entries_fixture.h"

namespace tarvolin::app {
namespace {

// Device names are refused whatever their letter case, and also with an extension or a blank after
// them, as in nul.txt and "LPT9 "; CONSOLE and COM10 are longer words and pass. Dots and blanks
// alone are no name, but "..a" is one.
TEST(EntryShortcut, OnlyAPlainFileNameNamesAShortcut) {
    const struct {
        const wchar_t* name;
        bool plain;
    } cases[] = {
        {L"宽带连接", true}, {L"我的 宽带", true}, {L"a.b", true},      {L"..a", true},   {L"name.", true},
        {L"CONSOLE", true},  {L"COM10", true},     {L"", false},        {L".", false},    {L"..", false},
        {L". .", false},     {L"*", false},        {L"a?", false},      {L"a\\b", false}, {L"a/b", false},
        {L"..\\x", false},   {L"c:x", false},      {L"a\"b", false},    {L"<a>", false},  {L"a|b", false},
        {L"a\nb", false},    {L"CON", false},      {L"nul.txt", false}, {L"Com1", false}, {L"LPT9 ", false},
        {L"aux .x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPlainFileName(c.name), c.plain) << platform::ToSystemCodePage(c.name);
}

TEST(EntryShortcut, ThePathIsTheNameWithLnkDirectlyOnTheDesktop) {
    EXPECT_EQ(ShortcutPath(L"C:\\Users\\u\\Desktop", L"宽带连接"), L"C:\\Users\\u\\Desktop\\宽带连接.lnk");
    EXPECT_EQ(ShortcutPath(L"C:\\", L"a"), L"C:\\a.lnk");
    EXPECT_EQ(ShortcutPath(L"", L"a"), std::nullopt);
    EXPECT_EQ(ShortcutPath(L"C:\\d", L"..\\a"), std::nullopt);
    // Folder and separator take 5 characters, the name 260 and the extension 4: 269 in all, over
    // MAX_PATH.
    EXPECT_EQ(ShortcutPath(L"C:\\d", std::wstring(MAX_PATH, L'a')), std::nullopt);
}

TEST(EntryShortcut, DeletesOnlyTheFileOfThatExactName) {
    test::TempFolder desktop;
    for (const wchar_t* file : {L"a.lnk", L"ab.lnk", L"A b.lnk", L"a.txt", L"sub/a.lnk"})
        desktop.Put(file);
    std::filesystem::create_directories(std::filesystem::path(desktop.Path()) / L"dir.lnk");
    const std::wstring root = desktop.Path();

    // Taken as patterns, these two would match existing files: a* fits a.lnk and ab.lnk, ?b fits
    // ab.lnk.
    EXPECT_FALSE(DeleteEntryShortcut(root, L"a*"));
    EXPECT_FALSE(DeleteEntryShortcut(root, L"?b"));
    EXPECT_FALSE(DeleteEntryShortcut(root, L"sub\\a"));
    EXPECT_FALSE(DeleteEntryShortcut(root, L"dir")); // a folder is no shortcut
    EXPECT_FALSE(DeleteEntryShortcut(root, L"none"));
    EXPECT_EQ(desktop.Files().size(), 5u);

    EXPECT_TRUE(DeleteEntryShortcut(root, L"A b"));
    EXPECT_TRUE(DeleteEntryShortcut(root + L"\\", L"a"));
    EXPECT_EQ(desktop.Files(), (std::vector<std::wstring>{L"a.txt", L"ab.lnk", L"sub/a.lnk"}));
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(desktop.Path()) / L"dir.lnk"));
}

} // namespace
} // namespace tarvolin::app
