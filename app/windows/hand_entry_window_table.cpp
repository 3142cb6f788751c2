/*
 * Describes the hand entry window as data, with positions in twips. Build lists the controls,
 * using small helpers for the repeated kinds, and then has PutInHouseFrame wrap them in the
 * skinned frame. ForAddsDefinition builds the result once and hands the same object to each
 * caller.
 */
#include "app/windows/hand_entry_window_table.h"

#include <string>

#include "app/windows/house_frame.h"

namespace tarvolin::app {

namespace {

using forms::ControlDefinition;

const forms::FontDescription kSong9{L"宋体", 9};

ControlDefinition Caption(const wchar_t* name, double left, double top, double width, const wchar_t* text) {
    return {L"Label", name, -1, L"", {left, top, width, 255}, {{L"Caption", std::wstring(text)}, {L"BackStyle", 0}}};
}

// A time picker gets Format 2 with HH:mm:ss, a date picker Format 1 with yyyy-MM-dd; the two
// settings have to change together.
ControlDefinition Picker(const wchar_t* name, forms::TwipsRect rect, bool time) {
    return {L"DatePicker",
            name,
            -1,
            L"",
            rect,
            {{L"Format", time ? 2 : 1}, {L"CustomFormat", std::wstring(time ? L"HH:mm:ss" : L"yyyy-MM-dd")}}};
}

ControlDefinition Button(const wchar_t* name, double left, const wchar_t* caption) {
    return {L"SkinButton",
            name,
            -1,
            L"",
            {left, 3240, 1095, 375},
            {{L"ButtonStyle", 5},
             {L"BackColor", 0x606060},
             {L"ForeColor", 0xFFFFFF},
             {L"Font", kSong9},
             {L"ShowFocusRect", true},
             {L"Caption", std::wstring(caption)}}};
}

forms::WindowDefinition Build() {
    forms::WindowDefinition d;
    d.caption = L"添加数据";
    d.rect = {0, 0, 4350, 3810};
    d.maxButton = false;
    d.minButton = false;
    d.showInTaskbar = false;
    d.startUpPosition = forms::StartUpPosition::CenterScreen;
    // Code that reads the traffic boxes must go by name: the sent row holds Text2 and the received
    // row Text1, against the order on screen.
    d.controls = {
        Caption(L"Label1", 240, 840, 975, L"上网时间:"),
        Picker(L"DTPicker1", {1200, 795, 1455, 300}, false),
        Picker(L"DTPicker2", {2760, 795, 1335, 300}, true),
        Caption(L"Label2", 240, 1320, 975, L"持续时间:"),
        Picker(L"DTPicker3", {1200, 1275, 1455, 255}, true),
        Caption(L"Label3", 240, 1800, 975, L"断网状况:"),
        {L"ComboBox", L"Combo1", -1, L"", {1200, 1760, 2895, 300}, {{L"Style", 0}}},
        Caption(L"Label4", 240, 2280, 975, L"发送数据:"),
        {L"TextBox", L"Text2", -1, L"", {1200, 2240, 2415, 270}, {}},
        Caption(L"Label5", 3720, 2280, 495, L"KB/S"),
        Caption(L"Label6", 240, 2760, 975, L"接受数据:"),
        {L"TextBox", L"Text1", -1, L"", {1200, 2720, 2415, 270}, {}},
        Caption(L"Label7", 3720, 2760, 495, L"KB/S"),
        Button(L"SkinButton1", 1800, L"添 加"),
        Button(L"SkinButton2", 3080, L"取 消"),
    };
    // Comes after the list is filled, since it moves only the controls already there; a row added
    // later would stay outside the frame.
    PutInHouseFrame(d, {{L"BorderStyle", 0}, {L"MaxButton", false}, {L"MinButton", false}, {L"CustomBackColor", 0xD8E9ECu}});
    return d;
}

} // namespace

const forms::WindowDefinition& ForAddsDefinition() {
    // Built at the first call, by when kSong9 is ready unless a static initializer elsewhere makes
    // that call.
    static const forms::WindowDefinition definition = Build();
    return definition;
}

} // namespace tarvolin::app
