/*
 * Reads and changes a tab's caption and enabled flag, and turns a typed access key into a tab
 * switch. Each caption change refreshes the tab's own key code and then the strip's combined key
 * list, before the host is notified and the strip redrawn. Getters answer a bad index with a
 * neutral value, while setters raise an error.
 */
#include "controls/tabstrip/strip/tab_strip.h"

#include <utility>

#include "controls/tabstrip/tab_access_key.h"
#include "controls/tabstrip/strip/tab_errors.h"

namespace tarvolin::controls {

using tab_errors::Raise;
using tab_errors::Reraised;
using tabstrip::AccessKeyCode;
using tabstrip::EndsInLoneAmpersand;

std::wstring TabStrip::TabCaption(long iTabIndex) const {
    if (iTabIndex < 0 || iTabIndex >= TabCount()) return {};
    return m_aTabs[static_cast<std::size_t>(iTabIndex)].CaptionText;
}

void TabStrip::SetTabCaption(long iTabIndex, std::wstring sTabCaption) {
    Reraised(L"TabCaption", [&] {
        if (iTabIndex < 0 || iTabIndex >= TabCount()) Raise(forms::kSubscriptOutOfRange, L"TabCaption");
        // checked before anything changes: a lone "&" at the end marks nothing
        if (EndsInLoneAmpersand(sTabCaption)) Raise(forms::kInvalidProcedureCall, L"TabCaption");
        // The caption must be stored first, since the list rebuilt next is read from the tabs'
        // stored key codes.
        AssignCaption(m_aTabs[static_cast<std::size_t>(iTabIndex)], std::move(sTabCaption));
        pAssignAccessKeys();
        site_.PropertyChanged(L"TabCaption");
        Refresh();
    });
}

void TabStrip::AssignCaption(TabRecord& tab, std::wstring caption) {
    // The key is taken before the move, which may leave caption empty.
    tab.AccessKeyCode = AccessKeyCode(caption);
    tab.CaptionText = std::move(caption);
}

// The list follows the tabs as they are, so a key of a removed tab never takes a keystroke that
// another control of the window declares.
void TabStrip::pAssignAccessKeys() {
    m_sAccessKeys.clear();
    for (const TabRecord& tab : m_aTabs) {
        // A code of 0 means no key and adds nothing; two tabs with the same key add it twice.
        if (tab.AccessKeyCode != 0) m_sAccessKeys += static_cast<wchar_t>(tab.AccessKeyCode);
    }
}

bool TabStrip::TabEnabled(long lTabIndex) const {
    if (lTabIndex < 0 || lTabIndex >= TabCount()) return false;
    return m_aTabs[static_cast<std::size_t>(lTabIndex)].IsEnabled;
}

void TabStrip::SetTabEnabled(long lTabIndex, bool bNewValue) {
    Reraised(L"TabEnabled", [&] {
        if (lTabIndex < 0 || lTabIndex >= TabCount()) Raise(forms::kSubscriptOutOfRange, L"TabEnabled");
        m_aTabs[static_cast<std::size_t>(lTabIndex)].IsEnabled = bNewValue;
        site_.PropertyChanged(L"TabEnabled");
        Refresh();
    });
}

void TabStrip::UserControl_AccessKeyPress(int& KeyAscii) {
    Reraised(L"UserControl_AccessKeyPress", [&] {
        // Letters are compared as capitals, so 'f' (102) becomes 'F' (70); the caller sees the
        // change too, as KeyAscii is a reference.
        if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii -= 32;
        for (long i = 0; i < TabCount(); ++i) {
            const TabRecord& tab = m_aTabs[static_cast<std::size_t>(i)];
            // Passing over the active tab lets tabs that share a key take turns: with tabs 0 and 2
            // on one key and 0 active, the stroke picks 2, and the next one picks 0.
            if (tab.AccessKeyCode != KeyAscii || i == m_lActiveTab || !tab.IsEnabled) continue;
            if (m_bBusy) return;
            BusyScope busy(m_bBusy);
            SetActiveTab(i);
            return;
        }
    });
}

} // namespace tarvolin::controls
