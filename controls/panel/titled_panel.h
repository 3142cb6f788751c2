#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "controls/panel/panel_themes.h"
#include "platform/handles.h"
#include "forms/back_colored.h"
#include "forms/surface.h"
#include "forms/user_control.h"

namespace tarvolin::controls {

// A container panel: an optional header strip with a caption over a vertical two-colour gradient
// body, and a one-pixel border. Its six colours are set one by one or as one of twelve themes.
// Properties only: no methods, no events, no hooks, no errors of its own. Every redraw is derived
// from the nine properties; the colours stay as set (a system colour stays one) and are translated
// only to draw.
class TitledPanel final : public forms::UserControl, public forms::BackColored {
public:
    TitledPanel();

    // The public members in their declared order; every setter notices its property's name.
    forms::OleColor BackDarkColor() const { return colors_.BackDarkColor; }
    void SetBackDarkColor(forms::OleColor New_BackDarkColor);
    forms::OleColor BackLightColor() const { return colors_.BackLightColor; }
    void SetBackLightColor(forms::OleColor New_BackLightColor);
    forms::OleColor BorderColor() const { return colors_.BorderColor; }
    void SetBorderColor(forms::OleColor New_BorderColor);
    const std::wstring& Caption() const { return caption_; }
    void SetCaption(std::wstring New_Caption);
    forms::OleColor HeaderDarkColor() const { return colors_.HeaderDarkColor; }
    void SetHeaderDarkColor(forms::OleColor New_HeaderDarkColor);
    forms::OleColor HeaderLightColor() const { return colors_.HeaderLightColor; }
    void SetHeaderLightColor(forms::OleColor New_HeaderLightColor);
    // 0 shows the header strip; any other value hides it.
    std::int32_t Style() const { return style_; }
    void SetStyle(std::int32_t New_Style);
    forms::OleColor TextColor() const { return colors_.TextColor; }
    void SetTextColor(forms::OleColor New_TextColor);
    // The last theme set; 0 to 11 set the six colours (each through its setter), others only are kept.
    std::int32_t Theme() const { return theme_; }
    void SetTheme(std::int32_t New_Theme);

    // The header strip as laid out: its width and the body holder's height (pixels).
    int HeaderStripWidth() const { return headerWidth_; }
    int BodyHolderHeight() const { return bodyHeight_; }

    static constexpr int kHeaderHeight = 23;

    // The nine values into the host window's description, each left out when it is its default.
    void WriteProperties(forms::PropertyBag& settings) const override;

protected:
    void InitProperties() override;
    void ReadProperties(const forms::PropertyBag& settings) override;
    void OnResize() override { LayOut(); }
    void OnShow() override { LayOut(); }

private:
    // The body's back colours, for a holder that knows the panel only as a control: one colour given
    // makes the body plain in it; the header, border and text keep theirs.
    forms::OleColor BackColor() const override { return colors_.BackLightColor; }
    void SetBackColor(forms::OleColor color) override;

    void ApplyPanelTheme();
    void LayOut();
    void RedrawPanel();
    void DrawPanelHeader();
    void DrawPanelBody();
    void DrawPanelBorder();
    void DrawHeaderStrip();
    void Changed(const wchar_t* name);

    panel::PanelColors colors_ = panel::kDefaultPanelColors;
    std::wstring caption_ = L"TitledPanel";
    std::int32_t style_ = 0;
    std::int32_t theme_ = 0;

    // The header strip keeps its own picture, and the caption its own colour, between redraws:
    // a header gradient that cannot be drawn leaves both as they were.
    forms::Surface header_;
    platform::unique_hfont captionFont_;
    forms::OleColor captionColor_;
    // As designed for a new instance of 165 x 128 pixels, until the first layout.
    int headerWidth_ = 163;
    int bodyHeight_ = 103;
};

// Makes "TitledPanel" a kind that window tables can name.
void RegisterTitledPanel();

} // namespace tarvolin::controls
