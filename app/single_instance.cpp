#include "app/single_instance.h"

#include <windows.h>

#include <memory>
#include <string>

#include "app/message_boxes.h"
#include "forms/app.h"
#include "forms/form.h"

namespace tarvolin::app::ModMain {

void CheckPrevInstance(forms::Form& form) {
    static const auto lock = std::make_unique<forms::InstanceLock>(L"Tarvolin");
    if (!lock->AnotherCopyRuns()) return;
    const std::wstring title = forms::App::Title();
    ShowMsgBox(L"软件已在运行...", 0, form.Caption());
    // no window of this copy passes for the running one's, to a search of ours or any other program's
    forms::App::SetTitle(L"");
    form.SetCaption(L"");
    // the running copy may live hidden in the tray: it shows its window itself when asked
    forms::AskToComeForward(forms::FindFormTitled(title, GetCurrentProcessId()));
    ExitProcess(0);
}

} // namespace tarvolin::app::ModMain
