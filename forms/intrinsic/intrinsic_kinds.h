#pragma once

namespace tarvolin::forms {

// Registers the run time's own controls for window tables: "Label", "TextBox", "ComboBox", "CheckBox",
// "Frame", "PictureBox", "Image", "Line", "Timer", "StatusBar", "DatePicker", "Grid". Called once at start-up.
void RegisterIntrinsicControlKinds();

} // namespace tarvolin::forms
