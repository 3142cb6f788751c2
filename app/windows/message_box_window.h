#pragma once

// The themed message box: ForMsgx.

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "forms/form.h"

namespace tarvolin::controls {
class SkinButton;
}

namespace tarvolin::app {

// The dialer's themed message box: a prompt, a title, one of five button sets, modal over its owner.
// Each call loads the window from its stored definition, shows it and unloads it again, so nothing of
// one call reaches the next; a call made while another box is up opens a box of its own.
class ForMsgx final : public forms::Form {
public:
    ForMsgx();

    // Flags 0 to 4 (an icon value of 16 to 64 added is ignored) choose the buttons; the result is the
    // code of the clicked button (Msgx::Result), or what the set gives for Esc and the close button.
    int dwMessageBox(std::wstring_view Prompt, int Flags = 0, std::wstring_view PromptCaption = {},
                     forms::Form* iForm = nullptr);

private:
    void Form_Load();
    void cmdButton_Click(int Index);
    void Form_KeyPress(int& KeyAscii);
    void ShowButton(int Index, const std::wstring& Caption);
    controls::SkinButton& cmdButton(int Index) const;

    int ButtonResult = 0; // this call's answer
};

} // namespace tarvolin::app
