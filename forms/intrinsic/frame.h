#pragma once

#include "forms/intrinsic/container_control.h"

namespace tarvolin::forms {

// A plain, borderless group of controls in its back colour.
class Frame : public ContainerControl {
protected:
    void CreateWindowIn(HWND parent, const RECT& pixels) override;
};

} // namespace tarvolin::forms
