#pragma once

// BackColored: the back colour of a control, reached by whoever holds the control as a plain one.

#include "forms/property_bag.h"

namespace tarvolin::forms {

// A control that has a back colour. A container that recolours the controls of its window (the frame's
// ChangeAllBackgrounds) reaches them through this, knowing none of their kinds; each kind says which of
// its public colours is its back colour.
class BackColored {
public:
    virtual OleColor BackColor() const = 0;
    virtual void SetBackColor(OleColor color) = 0;

protected:
    ~BackColored() = default;
};

} // namespace tarvolin::forms
