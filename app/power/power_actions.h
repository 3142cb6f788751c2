#pragma once

// The power actions of the scheduled tab, ModTime: an orderly shutdown through the current platform::SystemPower.
// Neither answers nor reports: a refused request leaves the program running, as it was.
namespace tarvolin::app::ModTime {

void PowerOff();
void Reboot();

} // namespace tarvolin::app::ModTime
