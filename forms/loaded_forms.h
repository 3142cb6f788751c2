#pragma once

// The forms that are loaded, and the program's message loop that ends with the last of them.

#include <vector>

namespace tarvolin::forms {

class Form;

// The loaded forms, in the order they were loaded.
std::vector<Form*> LoadedForms();
// The program's message loop: runs until WM_QUIT, which the unload of the last loaded form posts.
int RunMessageLoop();

namespace detail {
void NoteFormLoaded(Form& form);
// The program ends with its last window, as long as RunMessageLoop runs.
void NoteFormUnloaded(Form& form);
} // namespace detail

} // namespace tarvolin::forms
