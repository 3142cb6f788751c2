#pragma once

// The single-instance test: ModMain::CheckPrevInstance.

namespace tarvolin::forms {
class Form;
}

namespace tarvolin::app::ModMain {

// The single-instance check of the main window's load. When another copy runs: "软件已在运行..."
// captioned with the form's caption, this copy gives up its title, the running copy's window comes
// to the front (back from the tray when it was hidden there), and this copy ends here. Returns only when no other copy
// runs; this copy then holds the instance lock until it ends.
void CheckPrevInstance(forms::Form& form);

} // namespace tarvolin::app::ModMain
