/*
 * Runs the themed message box as one blocking call: dwMessageBox loads the window, fills it in,
 * shows it modally and unloads it. The handlers speak to that call only through ButtonResult,
 * which holds the answer for closing without a click until a button overwrites it.
 */
#include "app/windows/message_box_window.h"

#include "app/windows/main_window.h"
#include "app/windows/message_box_buttons.h"
#include "app/windows/message_box_window_table.h"
#include "controls/button/skin_button.h"
#include "controls/frame/skin_frame.h"
#include "forms/intrinsic/label.h"

namespace tarvolin::app {

ForMsgx::ForMsgx() : Form(L"ForMsgx", ForMsgxDefinition()) {
    SetKeyPreview(true);
    LoadEvent.Connect([this] { Form_Load(); });
    KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
}

controls::SkinButton& ForMsgx::cmdButton(int Index) const {
    return Get<controls::SkinButton>(L"cmdButton", Index);
}

// Hides all three buttons, so that dwMessageBox shows just those its set needs. Handlers are
// connected here because each load starts from the stored definition.
void ForMsgx::Form_Load() {
    if (ForMain* main = ForMain::Current()) SetIcon(main->Icon());
    auto& frame = Get<controls::SkinFrame>(L"SkinFrame1");
    frame.SetMaxButton(false);
    frame.SetMinButton(false);
    frame.SetBorderStyle(0); // fixed: a box is not resized
    frame.SetStyle(5);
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

    // A set may hold three captions at most, as the window has only cmdButton(0) to cmdButton(2).
    const std::vector<std::wstring> captions = Msgx::ButtonCaptions(Flags);
    std::vector<float> widths;
    for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
        ShowButton(i, captions[static_cast<std::size_t>(i)]);
        widths.push_back(static_cast<float>(cmdButton(i).Width()));
    }
    // the stored layout is borderless: its window width is the client area's
    const std::vector<float> lefts = Msgx::ButtonLefts(static_cast<float>(ScaleWidth()), widths);
    for (int i = 0; i < static_cast<int>(lefts.size()); ++i)
        cmdButton(i).Move(lefts[static_cast<std::size_t>(i)], kMsgxButtonTop);

    // Has to be set before Show, which returns only once the box is closed; set afterwards, it
    // would overwrite the clicked button's code.
    ButtonResult = Msgx::ResultWithoutClick(captions);
    Show(true, iForm);
    const int result = ButtonResult;
    Unload();
    return result;
}

void ForMsgx::cmdButton_Click(int Index) {
    const int code = Msgx::ResultOfCaption(cmdButton(Index).Caption());
    if (code != Msgx::kNone) ButtonResult = code;
    // Hiding ends the modal Show and leaves the unloading to dwMessageBox.
    Hide();
}

void ForMsgx::Form_KeyPress(int& KeyAscii) {
    // VK_ESCAPE is 27, which is also the character code of Esc, so it can be compared here.
    // ButtonResult is left alone and the preset answer stands.
    if (KeyAscii == VK_ESCAPE) Unload();
}

} // namespace tarvolin::app
