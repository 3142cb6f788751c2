#pragma once

// The first connection's time online as text: ModMain::GetConnectedTime.

#include <string>

#include "app/remote_access_layer.h"

namespace tarvolin::app::ModMain {

// The duration text of the first connection's time up; "" when the service cannot tell it, also when two
// or more connections are up.
std::wstring GetConnectedTime(ModConnect& connect);

} // namespace tarvolin::app::ModMain
