#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "controls/tabstrip/strip/tab_strip.h"
#include "forms/back_colored.h"
#include "forms/user_control.h"

namespace tarvolin::controls {

// The tab strip as a control of a form: its own window and surface from the run time, and the
// controls the window table places inside it. Code reaches the strip through Strip().
class TabStripControl final : public forms::UserControl, public forms::BackColored {
public:
    TabStripControl();

    TabStrip& Strip() { return strip_; }
    const TabStrip& Strip() const { return strip_; }

    // Adopts a control of the form onto the page of tab lTabIndex (or the active tab's); each place
    // value -1 leaves that one as it is.
    void AddControl(forms::Control& ctrl, double lLeft = -1, double lTop = -1, double lWidth = -1, double lHeight = -1,
                    long lTabIndex = -1);

    std::wstring AccessKeys() const override { return strip_.AccessKeys(); }

protected:
    void InitProperties() override;
    void ReadProperties(const forms::PropertyBag& settings) override;
    void WriteProperties(forms::PropertyBag& settings) const override;
    void Terminate() override;
    void OnShow() override;
    void OnAccessKeyPress(int& keyAscii) override;
    void OnMouseDown(int button, int shift, float x, float y) override;
    void OnMouseMove(int button, int shift, float x, float y) override;
    void OnMouseUp(int button, int shift, float x, float y) override;
    void OnClick() override;
    void OnDblClick() override;
    void OnKeyDown(int& keyCode, int& shift) override;
    void OnKeyUp(int& keyCode, int& shift) override;
    void OnKeyPress(int& keyAscii) override;
    void OnGotFocus() override;
    void OnLostFocus() override;

private:
    // What the strip shows of a background of its own, for a holder that knows it only as a control:
    // the strip behind the tabs (the page takes the tabs' colours).
    OleColor BackColor() const override { return strip_.TabStripBackColor(); }
    void SetBackColor(OleColor colour) override { strip_.SetTabStripBackColor(colour); }

    // A control of the form as a switch moves it.
    class Placed final : public tabstrip::ContainedControl {
    public:
        explicit Placed(forms::Control& control) : control_(control) {}
        forms::Control& Target() const { return control_; }
        double Left() const override { return control_.Left(); }
        void SetLeft(double twips) override { control_.SetLeft(twips); }
        void SetTop(double twips) override { control_.SetTop(twips); }
        void SetWidth(double twips) override { control_.SetWidth(twips); }
        void SetHeight(double twips) override { control_.SetHeight(twips); }
        void SetVisible(bool visible) override { control_.SetVisible(visible); }

    private:
        forms::Control& control_;
    };

    class Site final : public TabStripSite {
    public:
        explicit Site(TabStripControl& owner) : owner_(owner) {}
        std::vector<tabstrip::ContainedControl*> ContainedControls() override;
        void Adopt(tabstrip::ContainedControl& control) override;
        double WidthTwips() const override { return owner_.Width(); }
        bool UserMode() const override { return owner_.GetAmbient().userMode; }
        OleColor AmbientBackColor() const override { return owner_.GetAmbient().backColor; }
        forms::FontDescription AmbientFont() const override;
        void PropertyChanged(const wchar_t* name) override { owner_.PropertyChanged(name); }
        bool Alive() const override { return owner_.Alive(); }
        HWND Window() const override { return owner_.hWnd(); }
        HWND HostWindow() const override;
        void Dispatch(const std::function<void()>& body) override;
        HDC SurfaceDC() const override { return owner_.SurfaceDC(); }
        void ClearSurface() override { owner_.GetSurface().Cls(); }
        bool Enabled() const override { return owner_.Enabled(); }
        void SetEnabled(bool enabled) override { owner_.SetEnabled(enabled); }
        int ScaleWidth() const override { return owner_.GetSurface().Width(); }
        int ScaleHeight() const override { return owner_.GetSurface().Height(); }
        void SuspendDrawing(bool suspend) override;
        void RepaintNow() override { owner_.Refresh(); }
        void SurfaceChanged(const RECT* area) override {
            if (area)
                owner_.Invalidate(*area);
            else
                owner_.Invalidate();
        }

    private:
        TabStripControl& owner_;
        std::vector<Placed> placed_;
        int suspended_ = 0;
        bool redrawOff_ = false;
    };

    Site site_{*this};
    TabStrip strip_{site_};
};

// Makes "TabStrip" a kind that window tables can name.
void RegisterTabStrip();

} // namespace tarvolin::controls
