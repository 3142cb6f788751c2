/*
 * Builds the stored description of the message box once and hands out a reference to it. The
 * places and captions of the buttons are only starting values: dwMessageBox writes new captions,
 * shows the buttons it needs and centres them, keeping just the row's top, kMsgxButtonTop.
 */
#include "app/windows/message_box_window_table.h"

#include <string>

#include "app/res/resource.h"
#include "app/windows/house_frame.h"

namespace tarvolin::app {

namespace {


forms::ControlDefinition StoredButton(int index, double left, const wchar_t* caption) {
    return {L"SkinButton",
            L"cmdButton",
            index,
            L"",
            {left, kMsgxButtonTop, 1215, 375},
            {{L"ButtonStyle", 5},
             {L"BackColor", 0x606060},
             {L"ForeColor", 0xFFFFFF},
             {L"Font", forms::FontDescription{L"Tahoma", 8.25}},
             {L"ShowFocusRect", true},
             {L"Caption", std::wstring(caption)}}};
}

// Tiles count from 1 and fill a grid of three columns row by row. Tile 6 has i = 5, so column 2
// and row 1: left 960, top 1080, picture IDI_MSGBOX1 + 5. The nine resource numbers must therefore
// be consecutive.
forms::ControlDefinition Tile(int n) {
    const int i = n - 1;
    return {L"Image",
            L"Image" + std::to_wstring(n),
            -1,
            L"",
            {480.0 + 240 * (i % 3), 840.0 + 240 * (i / 3), 240, 240},
            {{L"Picture", forms::PictureRef{IDI_MSGBOX1 + i}}}};
}

forms::WindowDefinition Build() {
    forms::WindowDefinition d;
    d.caption = L"信息";
    d.rect = {0, 0, 5055, 2205};
    d.maxButton = false;
    d.minButton = false;
    d.showInTaskbar = false;
    d.startUpPosition = forms::StartUpPosition::CenterOwner;
    d.backColor = 0x80000005; // the system window colour
    d.fontName = L"Tahoma";
    d.fontSize = 8.25;
    d.controls = {
        StoredButton(0, 720, L"Yes"),
        StoredButton(1, 2040, L"No"),
        StoredButton(2, 3360, L"Cancel"),
        {L"Label",
         L"lbText",
         -1,
         L"",
         {1440, 860, 3135, 735},
         {{L"Caption", std::wstring(L"......................")},
          {L"BackStyle", 0},
          {L"Font", forms::FontDescription{L"Tahoma", 8.25}}}},
    };
    // The nine tiles cover 480 to 1200 across and 840 to 1560 down, which leaves them clear of the
    // prompt at 1440 and the buttons at 1680.
    for (int n = 1; n <= 9; ++n)
        d.controls.push_back(Tile(n));
    PutInHouseFrame(d, {{L"MaxButton", false}, {L"MinButton", false}, {L"CustomBackColor", 0xD8E9ECu}});
    return d;
}

} // namespace

const forms::WindowDefinition& ForMsgxDefinition() {
    static const forms::WindowDefinition definition = Build();
    return definition;
}

} // namespace tarvolin::app
