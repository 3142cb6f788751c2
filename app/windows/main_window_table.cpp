/*
 * Builds the stored description of the main window: its own properties, then one flat list of
 * controls in which an entry names its parent, be it the window, the tab strip or the clock's
 * picture box. Small helpers fill in what controls of one kind share, and OnTab turns a place on a
 * page into the stored place. Build assembles the list and passes the definition to
 * PutInHouseFrame; ForMainDefinition keeps the one result and lends it to callers.
 */
#include "app/windows/main_window_table.h"

#include <string>

#include "app/res/resource.h"
#include "app/windows/house_frame.h"

namespace tarvolin::app {

namespace {

using forms::ControlDefinition;
using forms::FontDescription;
using forms::PictureRef;
using forms::TwipsRect;

constexpr double kBand = 10000; // the tab strip's band width: it is not wider than 10000 twips
// Build stores this same value as the strip's ActiveTab, so the offsets and the active tab change
// together; a literal in either place could let them drift apart.
constexpr long kStoredActiveTab = 5;

// A control of tab k at its page place, as the stored layout holds it.
TwipsRect OnTab(int tab, double left, double top, double width, double height) {
    // A control of tab 0 with page left 220 is stored at 220 + (5 - 0) * 10000 = 50220, one of tab
    // 4 with left 120 at 10120. Both lie outside the strip's own width of 5180. Top and size stay
    // as given.
    return {left + (kStoredActiveTab - tab) * kBand, top, width, height};
}

const FontDescription kSong9{L"宋体", 9};

// The page buttons differ only in name, place, caption and enabled state; ComTimeData is written
// out in the list because it takes another ButtonStyle and stores no colours.
ControlDefinition Button(std::wstring name, TwipsRect rect, std::wstring caption, bool enabled = true) {
    forms::PropertyBag settings{{L"ButtonStyle", 5},
                                {L"BackColor", 0x606060},
                                {L"ForeColor", 0xFFFFFF},
                                {L"Font", kSong9},
                                {L"Caption", std::move(caption)}};
    // Stored only when off: a SkinButton starts with Enabled true, so an enabled button needs no
    // entry.
    if (!enabled) settings.Set(L"Enabled", false);
    return {L"SkinButton", std::move(name), -1, L"TabStrip1", rect, std::move(settings)};
}

ControlDefinition PageLabel(std::wstring name, TwipsRect rect, std::wstring caption) {
    return {L"Label", std::move(name), -1, L"TabStrip1", rect, {{L"Caption", std::move(caption)}, {L"BackStyle", 0}}};
}

// Both kinds select their text on focus, so that typing replaces it; the flag adds the mask and
// the length limit, and a user name box gets neither.
ControlDefinition AccountBox(std::wstring name, TwipsRect rect, bool password) {
    forms::PropertyBag settings{{L"SelectAllOnFocus", true}};
    if (password) {
        settings.Set(L"PasswordChar", std::wstring(L"*"));
        settings.Set(L"MaxLength", 6);
    }
    return {L"TextBox", std::move(name), -1, L"TabStrip1", rect, std::move(settings)};
}

// The grey is the same value as the strip's ActiveTabBackEndColor; change the two together, or the
// boxes stand out from the page.
ControlDefinition PageCheckBox(std::wstring name, TwipsRect rect, std::wstring caption, bool enabled = true) {
    forms::PropertyBag settings{{L"Caption", std::move(caption)}, {L"BackColor", 0xF4F4F4}};
    if (!enabled) settings.Set(L"Enabled", false);
    return {L"CheckBox", std::move(name), -1, L"TabStrip1", rect, std::move(settings)};
}

// One flag picks both Format and CustomFormat, so the two cannot disagree. Each row of tab 2 pairs
// a date picker with a time picker: DTPicker1 with DTPicker2, DTPicker3 with DTPicker4.
ControlDefinition Picker(std::wstring name, TwipsRect rect, bool time) {
    return {L"DatePicker",
            std::move(name),
            -1,
            L"TabStrip1",
            rect,
            {{L"Format", time ? 2 : 1}, {L"CustomFormat", std::wstring(time ? L"HH:mm:ss" : L"yyyy-MM-dd")}}};
}

// The three fields share one name and are told apart by index, where controls with a name of their
// own carry -1. No Text is stored, so what they show has to be set at run time.
ControlDefinition AboutText(int index, double top) {
    return {L"TextBox",
            L"TextAbout",
            index,
            L"TabStrip1",
            OnTab(4, 1440, top, 3495, 255),
            {{L"Locked", true}, {L"BorderStyle", 0}, {L"BackColor", 0xF4F4F4}}};
}

// A line is described by its two ends, hence the empty rect. As stored, Line1 runs from (630, 630)
// to (630, 360), 270 twips straight up, and Line3 runs 390 twips straight down.
ControlDefinition Hand(std::wstring name, double x2, double y2, int width) {
    // every hand starts at the clock's centre
    forms::PropertyBag ends{{L"X1", 630.0}, {L"Y1", 630.0}, {L"X2", x2}, {L"Y2", y2}, {L"BorderWidth", width}};
    return {L"Line", std::move(name), -1, L"pic", {}, std::move(ends)};
}

// The rect is used as it stands, without OnTab: the parent is pic, which already carries the
// offset of tab 4. Adding it here too would push the label a whole band out of the picture box.
ControlDefinition ClockLabel(std::wstring name, TwipsRect rect, std::wstring caption) {
    return {L"Label",
            std::move(name),
            -1,
            L"pic",
            rect,
            {{L"Caption", std::move(caption)},
             {L"BackStyle", 0},
             {L"Alignment", 2},
             {L"Font", FontDescription{L"Arial", 9}},
             {L"ForeColor", 0xC0C0C0}}};
}

// Indexes 0 to 4 give page lefts of 120, 480, 840, 1200 and 1560, edge to edge at a width of 360.
// The index is also added to IDI_TRAY0, so the five resource numbers must be consecutive and in
// this order.
ControlDefinition TrayPicture(int index) {
    return {L"Image",
            L"Image2",
            index,
            L"TabStrip1",
            OnTab(4, 120 + 360 * index, 1680, 360, 360),
            {{L"Visible", false}, {L"Picture", PictureRef{IDI_TRAY0 + index}}}};
}

forms::WindowDefinition Build() {
    forms::WindowDefinition d;
    d.caption = L"Tarvolin v3.0.0906";
    d.rect = {0, 0, 5300, 3000};
    d.maxButton = false;
    d.startUpPosition = forms::StartUpPosition::CenterScreen;
    // Parents come before the controls that name them: TabStrip1 before the pages, pic before its
    // hands and labels. The assignment replaces whatever d.controls held, so additions, such as
    // any by PutInHouseFrame, have to come after it.
    d.controls = {
        {L"TabStrip",
         L"TabStrip1",
         -1,
         L"",
         {45, 480, 5180, 2200},
         {{L"TabCount", 6},
          {L"ActiveTab", static_cast<std::int32_t>(kStoredActiveTab)},
          {L"TabStyle", 1},
          {L"TabTheme", 2},
          {L"ShowFocusRect", false},
          // TabTheme 2's colour scheme, stored, since a restore applies none; the page (the active
          // tab's end colour) is the light grey the page's own controls wear
          {L"ActiveTabBackStartColor", 0x8000000Fu},
          {L"ActiveTabBackEndColor", 0xF4F4F4},
          {L"ActiveTabForeColor", 0x80000012u},
          {L"InActiveTabBackStartColor", 0x80000016u},
          {L"InActiveTabBackEndColor", 0x80000016u},
          {L"InActiveTabForeColor", 0x80000011u},
          {L"TabStripBackColor", 0x80000016u},
          {L"DisabledTabBackColor", 0x8000000Fu},
          {L"DisabledTabForeColor", 0x80000015u},
          {L"OuterBorderColor", 0x80000014u},
          {L"BottomRightInnerBorderColor", 0x80000010u}}},
        {L"StatusBar", L"StatusBar1", -1, L"", {45, 2630, 5180, 300}, {{L"PanelWidths", std::wstring(L"2100,9000")}}},
        {L"Frame", L"Frame1", -1, L"", {4990, 485, 230, 310}, {{L"BackColor", 0x80000016u}}},
        {L"Timer", L"Timer1", -1, L"", {}, {{L"Interval", 200}}},
        {L"Timer", L"Timer2", -1, L"", {}, {{L"Interval", 1000}}},

        // tab 0 "连接宽带"
        PageLabel(L"Label8", OnTab(0, 220, 555, 855, 255), L"宽带名称:"),
        PageLabel(L"Label1", OnTab(0, 220, 900, 855, 255), L"宽带帐号:"),
        PageLabel(L"Label2", OnTab(0, 220, 1260, 855, 255), L"宽带密码:"),
        {L"ComboBox", L"ComName1", -1, L"TabStrip1", OnTab(0, 1080, 500, 3855, 300), {{L"Style", 0}}},
        AccountBox(L"TextUserName1", OnTab(0, 1080, 840, 3855, 320), false),
        AccountBox(L"TextPassWord1", OnTab(0, 1080, 1200, 3855, 320), true),
        {L"SkinButton",
         L"ComTimeData",
         -1,
         L"TabStrip1",
         OnTab(0, 180, 1680, 1095, 330),
         {{L"ButtonStyle", 12}, {L"Font", kSong9}, {L"Caption", std::wstring(L"上网时间...")}}},
        Button(L"ComConnect", OnTab(0, 2920, 1680, 975, 375), L"连接"),
        Button(L"ComBreak", OnTab(0, 4000, 1680, 975, 375), L"断开"),

        // tab 1 "新建宽带"
        PageLabel(L"Label9", OnTab(1, 220, 560, 855, 255), L"宽带名称:"),
        PageLabel(L"Label4", OnTab(1, 220, 900, 855, 255), L"宽带帐号:"),
        PageLabel(L"Label3", OnTab(1, 220, 1260, 855, 255), L"宽带密码:"),
        {L"ComboBox",
         L"ComName2",
         -1,
         L"TabStrip1",
         OnTab(1, 1080, 500, 3855, 300),
         {{L"Style", 0}, {L"Text", std::wstring(L"宽带连接")}}},
        AccountBox(L"TextUserName2", OnTab(1, 1080, 840, 3855, 320), false),
        AccountBox(L"TextPassWord2", OnTab(1, 1080, 1200, 3855, 320), true),
        Button(L"ComCreat", OnTab(1, 1840, 1680, 975, 375), L"生 成"),
        Button(L"ComDelete", OnTab(1, 2920, 1680, 975, 375), L"删 除"),
        Button(L"ComDelAll", OnTab(1, 4000, 1680, 975, 375), L"删除所有"),

        // tab 2 "定时操作"
        PageCheckBox(L"Check1", OnTab(2, 240, 520, 1215, 255), L"定时关机:"),
        {L"ComboBox",
         L"ComTime",
         -1,
         L"TabStrip1",
         OnTab(2, 1320, 500, 3615, 300),
         {{L"Style", 0},
          {L"List", std::wstring(L"关机\n重启")},
          {L"Text", std::wstring(L"关机")},
          {L"Enabled", false}}},
        PageLabel(L"Label10", OnTab(2, 510, 960, 855, 255), L"执行时间:"),
        Picker(L"DTPicker1", OnTab(2, 1320, 900, 1815, 300), false),
        Picker(L"DTPicker2", OnTab(2, 3600, 900, 1335, 300), true),
        PageCheckBox(L"Check3", OnTab(2, 240, 1320, 1215, 255), L"定时断网:"),
        Picker(L"DTPicker3", OnTab(2, 1320, 1300, 1815, 300), false),
        Picker(L"DTPicker4", OnTab(2, 3600, 1300, 1335, 300), true),
        Button(L"cmdTime", OnTab(2, 4000, 1680, 975, 375), L"应用", false),

        // tab 3 "相关设置"
        PageCheckBox(L"CheckAuto", OnTab(3, 240, 550, 4815, 255), L"软件跟随系统自动启动 ................. [系统保存]"),
        PageCheckBox(L"CheckLan", OnTab(3, 240, 910, 4815, 255), L"软件打开自动登录网络 ................. [系统保存]"),
        PageCheckBox(L"CheckOnLan", OnTab(3, 240, 1270, 4815, 255), L"断线重播...重播次数: .........重播间隔:"),
        PageCheckBox(L"Check2", OnTab(3, 240, 1630, 4815, 255), L"备用 ................................. [备份待用]",
                     false),
        {L"ComboBox",
         L"CComNums",
         -1,
         L"TabStrip1",
         OnTab(3, 2350, 1250, 735, 300),
         {{L"Style", 0},
          {L"List", std::wstring(L"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20")},
          {L"Text", std::wstring(L"3")}}},
        {L"ComboBox",
         L"CComTime",
         -1,
         L"TabStrip1",
         OnTab(3, 4050, 1250, 840, 300),
         {{L"Style", 2}, {L"List", std::wstring(L"3秒\n5秒\n10秒\n30秒\n1分钟\n2分钟\n5分钟\n10分钟")}}},

        // tab 4 "关于软件"
        AboutText(0, 600),
        AboutText(1, 900),
        AboutText(2, 1200),
        {L"PictureBox",
         L"pic",
         -1,
         L"TabStrip1",
         OnTab(4, 120, 360, 1245, 1275),
         {{L"BackColor", 0xF4F4F4}, {L"BorderStyle", 0}}},
        Hand(L"Line1", 630, 360, 3),
        Hand(L"Line2", 975, 645, 2),
        Hand(L"Line3", 630, 1020, 1),
        ClockLabel(L"lblTime", {360, 420, 585, 285}, L"Time"),
        ClockLabel(L"lblSecond", {420, 720, 435, 285}, L"0"),
        Button(L"ComExit", OnTab(4, 4005, 1680, 975, 375), L"退出"),
        TrayPicture(0),
        TrayPicture(1),
        TrayPicture(2),
        TrayPicture(3),
        TrayPicture(4),
        // tab 5 "  " holds no controls
    };
    PutInHouseFrame(d, {});
    return d;
}

} // namespace

// The table is built on the first call, once even if threads race for it. Build reads kSong9, so
// that call must not come from another file's static initialiser, which may run before kSong9 is
// constructed.
const forms::WindowDefinition& ForMainDefinition() {
    static const forms::WindowDefinition definition = Build();
    return definition;
}

} // namespace tarvolin::app
