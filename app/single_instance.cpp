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
    // none of this copy's windows may carry the title, or the search below could find one of them
    forms::App::SetTitle(L"");
    form.SetCaption(L"");
    forms::ActivateWindowTitled(title);
    ExitProcess(0);
}

} // namespace tarvolin::app::ModMain
