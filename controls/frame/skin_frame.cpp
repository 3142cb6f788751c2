#include "controls/frame/skin_frame.h"

#include "controls/common/ole_color.h"
#include "forms/control_kinds.h"
#include "forms/form.h"

namespace tarvolin::controls {

SkinFrame::SkinFrame(FrameSeams seams)
    : reporter_(std::move(seams.reporter)),
      visualStyle_(std::move(seams.visualStyle)),
      workArea_(std::move(seams.workArea)),
      localeInfo_(std::move(seams.localeInfo)),
      popup_(std::move(seams.popup)),
      sharedFailures_([this](std::wstring_view routine, const forms::RuntimeError& error) {
          reporter_.ReportFailure(routine, error);
      }),
      m_HookEntries(*this, L"SkinFrame", kReportingHookPolicy, sharedFailures_) {
    SetControlContainer(true);
    SetCanGetFocus(false); // no tab stop: the first focus belongs to the controls inside
    BuildSysMnu();
}

SkinFrame::~SkinFrame() = default;

bool SkinFrame::UserMode() const {
    return GetAmbient().userMode;
}

void SkinFrame::Initialize() {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (GetVersionExA(&info)) m_bIsNT = (info.dwPlatformId & 2) != 0;
#pragma GCC diagnostic pop
}

void SkinFrame::UserControl_Resize() {
    reporter_.Reporting(L"UserControl_Resize", [&] {
        if (pictureOwed_ && ScaleWidth() >= 1) DrawTitleBarInitial();
        GetSurface().Cls();
        if (m_ChangeAllBackgrounds) {
            const OleColor back = m_BackColorStyle == 1   ? static_cast<OleColor>(m_LightColor)
                                  : m_BackColorStyle == 2 ? static_cast<OleColor>(m_CustomBackColor)
                                                          : kSystemButtonFace;
            ApplyAllBackgrounds(OleColorToRgb(back));
        }
        DrawTitleBar();
        if (!RaiseEvent(ReSize)) return;
        if (m_GripsCreated) PlaceGrips();
    });
}

void SkinFrame::Terminate() {
    try {
        m_HostAlive = false;
        m_HookEntries.sc_UnhookAll();
        m_HostForm = nullptr;
    } catch (...) {
        // the frame goes whatever its hooks say
    }
}

void SkinFrame::OnClick() {
    RaiseEvent(Click);
}

void SkinFrame::OnDblClick() {
    reporter_.Reporting(L"UserControl_DblClick", [&] {
        if (!m_CaptionBtns[1].Visible) return;
        if (m_DownButton == 1 && m_MouseInBar) FrameWindowState(false);
        if (!RaiseEvent(DblClick)) return;
        m_DownButton = 0;
    });
}

void SkinFrame::OnKeyDown(int& keyCode, int& shift) {
    reporter_.Reporting(L"UserControl_KeyDown", [&] {
        if (m_CaptionBtns[0].Visible && keyCode == kF4 && (shift & kAltMask) != 0) UnloadHost();
    });
}

// The host's unload ends the frame's life too; callers touch nothing of the frame after it.
bool SkinFrame::UnloadHost() {
    forms::Form* host = HostForm();
    return host && host->Unload(forms::UnloadMode::Code);
}

// The Close button's and the menu's Close: a host that cancels its unload (to hide, say) is still alive,
// and its activation must go on repainting the bar.
void SkinFrame::CloseHost() {
    m_HostAlive = false;
    if (!UnloadHost()) m_HostAlive = true;
}

void RegisterSkinFrame() {
    forms::RegisterControlKind<SkinFrame>(L"SkinFrame");
}

} // namespace tarvolin::controls
