#include "app/windows/message_box_window.h"

#include "app/windows/client_size.h"
#include "app/windows/main_window.h"
#include "app/windows/message_box_buttons.h"
#include "app/res/resource.h"
#include "controls/button/skin_button.h"
#include "forms/intrinsic/label.h"
#include "forms/window_definition.h"

namespace tarvolin::app {

namespace {

constexpr double kStoredWidth = 5055, kStoredHeight = 2205;
constexpr double kButtonTop = 1680;

forms::ControlDefinition StoredButton(int index, double left, const wchar_t* caption) {
    return {L"SkinButton",
            L"cmdButton",
            index,
            L"",
            {left, kButtonTop, 1215, 375},
            {{L"ButtonStyle", 5},
             {L"BackColor", 0x606060},
             {L"ForeColor", 0xFFFFFF},
             {L"Font", forms::FontDescription{L"Tahoma", 8.25}},
             {L"ShowFocusRect", true},
             {L"Caption", std::wstring(caption)}}};
}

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
    d.rect = {0, 0, kStoredWidth, kStoredHeight};
    // the skinned frame will draw the border and title bar; until then the window keeps the system's
    d.borderStyle = forms::BorderStyle::FixedDialog;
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
    for (int n = 1; n <= 9; ++n)
        d.controls.push_back(Tile(n));
    return d;
}

const forms::WindowDefinition& Definition() {
    static const forms::WindowDefinition definition = Build();
    return definition;
}

} // namespace

ForMsgx::ForMsgx() : Form(L"ForMsgx", Definition()) {
    SetKeyPreview(true);
    LoadEvent.Connect([this] { Form_Load(); });
    KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
}

controls::SkinButton& ForMsgx::cmdButton(int Index) const {
    return Get<controls::SkinButton>(L"cmdButton", Index);
}

void ForMsgx::Form_Load() {
    if (ForMain* main = ForMain::Current()) SetIcon(main->Icon());
    SetStoredSize(*this, kStoredWidth, kStoredHeight);
    for (int i = 0; i < 3; ++i) {
        controls::SkinButton& button = cmdButton(i);
        button.SetVisible(false);
        button.Click.Connect([this, i] { cmdButton_Click(i); });
    }
}

void ForMsgx::ShowButton(int Index, const std::wstring& Caption) {
    controls::SkinButton& button = cmdButton(Index);
    button.SetCaption(Caption);
    button.SetVisible(true);
}

int ForMsgx::dwMessageBox(std::wstring_view Prompt, int Flags, std::wstring_view PromptCaption, forms::Form* iForm) {
    Load();
    Get<forms::Label>(L"lbText").SetCaption(std::wstring(Prompt));
    SetCaption(std::wstring(PromptCaption));

    const std::vector<std::wstring> captions = Msgx::ButtonCaptions(Flags);
    std::vector<float> widths;
    for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
        ShowButton(i, captions[static_cast<std::size_t>(i)]);
        widths.push_back(static_cast<float>(cmdButton(i).Width()));
    }
    // the stored layout is borderless: its window width is the client area's
    const std::vector<float> lefts = Msgx::ButtonLefts(static_cast<float>(ScaleWidth()), widths);
    for (int i = 0; i < static_cast<int>(lefts.size()); ++i)
        cmdButton(i).Move(lefts[static_cast<std::size_t>(i)], kButtonTop);

    ButtonResult = Msgx::ResultWithoutClick(captions);
    Show(true, iForm);
    const int result = ButtonResult;
    Unload();
    return result;
}

void ForMsgx::cmdButton_Click(int Index) {
    const int code = Msgx::ResultOfCaption(cmdButton(Index).Caption());
    if (code != Msgx::kNone) ButtonResult = code;
    Hide();
}

void ForMsgx::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii == VK_ESCAPE) Unload();
}

} // namespace tarvolin::app
