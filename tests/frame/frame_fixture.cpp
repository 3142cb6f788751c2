/*
 * Puts a skin frame on a small test form and answers in the system's place when the frame asks for
 * the visual style, work area, language, popups or error boxes. The answers and records sit in
 * function-local statics that the seams read or write at the moment of the call, so a test can
 * change them after the frame exists. They outlive each host, so they need a reset between tests.
 * FrameHost registers the control kinds first, since its window definition names them by string,
 * and then loads the form.
 */
#include "tests/frame/frame_fixture.h"

#include <algorithm>

#include "forms/control_kinds.h"
#include "forms/intrinsic/intrinsic_kinds.h"
#include "tests/support/pixels.h"

namespace tarvolin::test {

namespace {

std::wstring ReportFolder() {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    // GetTempPathW ends its path with a backslash, so the folder's name follows directly. A folder
    // left by an earlier run is used again.
    std::wstring folder = std::wstring(temp) + L"tarvolin-frame-tests";
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

controls::FrameSeams TestSeams() {
    controls::FrameSeams seams;
    seams.reporter.folder = ReportFolder();
    seams.reporter.showBox = [](const std::wstring& text, const std::wstring&) { ReportBoxes().push_back(text); };
    seams.visualStyle.isOn = [] { return VisualStyle().on; };
    seams.workArea = [](RECT& pixels) {
        // Counted before the choice below, so a read that falls through to the system's work area
        // counts too.
        ++Desktop().workAreaReads;
        if (!Desktop().workArea) return controls::SystemWorkArea()(pixels);
        pixels = *Desktop().workArea;
        return true;
    };
    seams.localeInfo = [](LCTYPE code, char* buffer, int length) {
        if (code != LOCALE_SENGLANGUAGE) return 0;
        const std::string& name = Desktop().language;
        // As with GetLocaleInfo, 0 means failure and the result counts the closing zero: "English"
        // has 7 characters, so it needs a length of 8 and returns 8.
        if (static_cast<int>(name.size()) >= length) return 0;
        std::copy(name.begin(), name.end(), buffer);
        buffer[name.size()] = '\0';
        return static_cast<int>(name.size()) + 1;
    };
    seams.popup = [](forms::Menu&, HWND, POINT at, const forms::MenuItem* defaultItem) {
        Popups().push_back({at, defaultItem ? defaultItem->Caption() : std::wstring()});
    };
    seams.visualStyle.colorName = [](HWND, std::wstring& name) {
        // On failure the caller's name is left untouched.
        if (!VisualStyle().themeData) return false;
        name = VisualStyle().name;
        return true;
    };
    return seams;
}

} // namespace

StyleAnswers& VisualStyle() {
    static StyleAnswers answers;
    return answers;
}

DesktopAnswers& Desktop() {
    static DesktopAnswers answers;
    return answers;
}

std::vector<PopupCall>& Popups() {
    static std::vector<PopupCall> calls;
    return calls;
}

std::vector<std::wstring>& ReportBoxes() {
    static std::vector<std::wstring> boxes;
    return boxes;
}

std::unique_ptr<SkinFrame> NewTestFrame() {
    return std::make_unique<SkinFrame>(TestSeams());
}

void RegisterTestFrame() {
    forms::RegisterIntrinsicControlKinds();
    forms::RegisterControlKind(L"SkinFrame", [] { return NewTestFrame(); });
}

forms::PropertyBag HouseLook() {
    return forms::PropertyBag{{L"themecolor", 5},
                              {L"colorfrom", 0x606060u},
                              {L"colorto", 0xFFFFFFu},
                              {L"style", 5},
                              {L"custombackcolor", 0xD8E9ECu}};
}

forms::ControlDefinition Inside(const wchar_t* kind, const wchar_t* name, double topPixels) {
    return {kind, name, -1, L"SkinFrame1", {Twips(20), Twips(topPixels), Twips(80), Twips(20)}, forms::PropertyBag{}};
}

FrameHost::FrameHost(forms::PropertyBag settings, std::vector<forms::ControlDefinition> inside, std::wstring caption,
                     std::wstring fontName, double fontSize) {
    RegisterTestFrame();
    SetCursorPos(700, 500); // off the window, so that no real mouse move reaches it
    settings.Set(L"Align", 1);
    table_.caption = std::move(caption);
    table_.rect = {0, 0, Twips(300), Twips(200)};
    table_.fontName = std::move(fontName);
    table_.fontSize = fontSize;
    // The frame stands first in the table, ahead of the controls that name it as their container.
    table_.controls.push_back({L"SkinFrame", L"SkinFrame1", -1, L"", table_.rect, std::move(settings)});
    for (forms::ControlDefinition& control : inside)
        table_.controls.push_back(std::move(control));
    form_ = std::make_unique<forms::Form>(L"FrameHost", table_);
    form_->Load();
}

FrameHost::~FrameHost() {
    SetModifiers(0);
    if (form_) form_->Unload();
}

// Reads the frame's own surface and not the screen, so it also works while the host is hidden.
COLORREF FrameHost::At(int x, int y) {
    return PixelOf(frame().SurfaceDC(), x, y);
}

LRESULT FrameHost::SendHost(UINT msg, WPARAM wParam, LPARAM lParam) {
    return SendMessageW(form_->hWnd(), msg, wParam, lParam);
}

void FrameHost::Show() {
    form_->Show();
    Pump();
}

} // namespace tarvolin::test
