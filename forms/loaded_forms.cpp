/*
 * Keeps a list of loaded forms and a count of running loops, which together decide when to post
 * the quit message.
 */
#include "forms/loaded_forms.h"

#include <windows.h>

#include <algorithm>

#include "forms/key_routing.h"

namespace tarvolin::forms {

namespace {

std::vector<Form*>& Registry() {
    static std::vector<Form*> forms;
    return forms;
}

int& RunDepth() {
    static int depth = 0;
    return depth;
}

} // namespace

std::vector<Form*> LoadedForms() { return Registry(); }

int RunMessageLoop() {
    ++RunDepth();
    MSG msg{};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
        DispatchQueued(msg);
    --RunDepth();
    return static_cast<int>(msg.wParam);
}

namespace detail {

void NoteFormLoaded(Form& form) { Registry().push_back(&form); }

void NoteFormUnloaded(Form& form) {
    std::erase(Registry(), &form);
    // With no loop running, a posted quit would wait in the queue and end the next loop at once.
    if (Registry().empty() && RunDepth() > 0) PostQuitMessage(0);
}

} // namespace detail

} // namespace tarvolin::forms
