#pragma once

#include <windows.h>

#include "forms/event.h"
#include "forms/intrinsic/container_control.h"

namespace tarvolin::forms {

// The shapes of MousePointer: 0 the default, 1 arrow, 2 cross, 3 I-beam, 5 and 15 size all,
// 6 north-east/south-west, 7 north-south, 8 north-west/south-east, 9 west-east, 10 up arrow,
// 11 hourglass, 12 no drop, 13 arrow and hourglass, 14 arrow and question mark.
HCURSOR CursorOfMousePointer(int shape);

// A container that holds lines and labels, with mouse events. Mouse positions are in twips, or
// in pixels with ScaleMode Pixels; a button press captures the mouse until the last button is up.
class PictureBox : public ContainerControl {
public:
    enum class Border { None = 0, FixedSingle = 1 };
    enum class Scale { Twips, Pixels };

    Border BorderStyle() const { return border_; }
    void SetBorderStyle(Border border);
    Scale ScaleMode() const { return scale_; }
    void SetScaleMode(Scale scale) { scale_ = scale; }
    int MousePointer() const { return mousePointer_; }
    void SetMousePointer(int shape);

    // Button 1/2/4, Shift 1/2/4, X and Y in the ScaleMode.
    Event<int, int, float, float> MouseDown;
    Event<int, int, float, float> MouseMove;
    Event<int, int, float, float> MouseUp;

protected:
    void CreateWindowIn(HWND parent, const RECT& pixels) override;
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void ReadProperties(const PropertyBag& settings) override;

private:
    void RaiseMouse(const Event<int, int, float, float>& event, int button, LPARAM lParam);
    DWORD BorderExStyle() const { return border_ == Border::FixedSingle ? WS_EX_CLIENTEDGE : 0; }

    Border border_ = Border::FixedSingle;
    Scale scale_ = Scale::Twips;
    int mousePointer_ = 0;
};

} // namespace tarvolin::forms
