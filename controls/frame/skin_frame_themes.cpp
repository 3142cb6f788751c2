#include "controls/frame/skin_frame.h"

namespace tarvolin::controls {

void SkinFrame::SetThemeColor() {
    reporter_.Reporting(L"SetThemeColor", [&] {
        if (m_ThemeColor == 6)
            GetGradientColor(hWnd());
        else
            SetDefaultThemeColor(m_ThemeColor);
        // a theme that selects no pair keeps the one there is; a frame that never had one would be black
        if (!basePairSet_) SetDefaultThemeColor(0);
        frame::ThemePair pair{m_BaseDark, m_BaseLight};
        if (UserMode() && !m_HostActive) pair = frame::WashedThemePair(pair);
        m_DarkColor = pair.dark;
        m_LightColor = pair.light;
    });
}

void SkinFrame::SetDefaultThemeColor(std::int32_t theme) {
    reporter_.Reporting(L"SetDefaultThemeColor", [&] {
        if (const auto pair = frame::FixedThemePair(theme, m_ColorFrom, m_ColorTo)) {
            m_BaseDark = pair->dark;
            m_BaseLight = pair->light;
            basePairSet_ = true;
        }
    });
}

void SkinFrame::GetGradientColor(HWND hWnd) {
    reporter_.Reporting(L"GetGradientColor", [&] {
        GetThemeColorName(hWnd);
        if (!IsVisualStyleOn())
            SetDefaultThemeColor(0);
        else if (m_ThemeName == L"NormalColor")
            SetDefaultThemeColor(0);
        else if (m_ThemeName == L"Metallic")
            SetDefaultThemeColor(1);
        else if (m_ThemeName == L"HomeStead")
            SetDefaultThemeColor(2);
        // any other scheme, also "Classic", leaves the pair as it was
    });
}

bool SkinFrame::IsVisualStyleOn() const {
    try {
        return visualStyle_.isOn && visualStyle_.isOn();
    } catch (...) {
        return false;
    }
}

void SkinFrame::GetThemeColorName(HWND hWnd) {
    try {
        std::wstring name;
        m_ThemeName = visualStyle_.colorName && visualStyle_.colorName(hWnd, name) ? name : L"Classic";
    } catch (...) {
        // a name that cannot be read matches no scheme
    }
}

} // namespace tarvolin::controls
