#include "controls/tabstrip/strip/tab_strip.h"

#include <cmath>
#include <utility>

#include "controls/tabstrip/strip/tab_errors.h"

namespace tarvolin::controls {

using tab_errors::Raise;
using tab_errors::Reraised;
using tabstrip::ContainedControl;

namespace {

constexpr long kNarrowBand = 10000; // twips

std::wstring DefaultCaption(long index) {
    return L"Tab " + std::to_wstring(index);
}

// Resumes drawing on every way out.
class SuspendedDrawing {
public:
    explicit SuspendedDrawing(TabStripSite& site) : site_(site) { site_.SuspendDrawing(true); }
    ~SuspendedDrawing() { site_.SuspendDrawing(false); }
    SuspendedDrawing(const SuspendedDrawing&) = delete;
    SuspendedDrawing& operator=(const SuspendedDrawing&) = delete;

private:
    TabStripSite& site_;
};

} // namespace

TabStrip::TabStrip(TabStripSite& site, tabstrip::SystemQueries queries) : site_(site), queries_(std::move(queries)) {}

void TabStrip::SetBandWidth() {
    const double width = site_.WidthTwips();
    m_lBandWidth = width > kNarrowBand ? std::lrint(width + 1000) : kNarrowBand;
}

long TabStrip::BandOf(double left) const {
    return m_lActiveTab - static_cast<long>(std::floor(left / m_lBandWidth));
}

void TabStrip::SetTabCount(long lNewValue) {
    Reraised(L"TabCount", [&] {
        if (lNewValue <= 0) Raise(forms::kInvalidPropertyValue, L"TabCount");
        pHandleTabCount(lNewValue);
        Refresh();
        site_.PropertyChanged(L"TabCount");
    });
}

void TabStrip::pHandleTabCount(long count) {
    const auto old = m_aTabs.size();
    m_aTabs.resize(static_cast<std::size_t>(count));
    for (auto i = old; i < m_aTabs.size(); ++i)
        m_aTabs[i].CaptionText = DefaultCaption(static_cast<long>(i));
    if (m_lActiveTab >= count) MoveTo(count - 1); // no event, LastActiveTab kept
    pAssignAccessKeys();
}

void TabStrip::SetActiveTab(long lNewValue) {
    Reraised(L"ActiveTab", [&] { SwitchTo(lNewValue); });
}

void TabStrip::SwitchTo(long v) {
    if (v < 0 || v >= TabCount()) v = 0; // the wheel wraps from the last tab to the first on this
    if (v == m_lActiveTab) return;
    const short newTab = tab_errors::Integer16(v, L"ActiveTab");
    const short lastTab = tab_errors::Integer16(m_lActiveTab, L"ActiveTab");

    m_bCancelSwitch = false;
    BeforeTabSwitch.Raise(newTab, m_bCancelSwitch);
    if (m_bCancelSwitch || !site_.Alive()) return;
    // a handler may have switched or cut the tabs itself
    if (v >= TabCount() || v == m_lActiveTab) return;

    pShiftContainedControls(v);
    m_lLastActiveTab = m_lActiveTab;
    m_lActiveTab = v;
    m_lHoverTab = v;
    pDrawMe();
    site_.PropertyChanged(L"ActiveTab");
    Refresh();
    site_.RepaintNow();
    TabSwitch.Raise(lastTab);
}

void TabStrip::MoveTo(long v) {
    pShiftContainedControls(v);
    m_lActiveTab = v;
    m_lHoverTab = v;
}

void TabStrip::pShiftContainedControls(long v) {
    const double delta = static_cast<double>(v - m_lActiveTab) * m_lBandWidth;
    if (delta == 0) return;
    for (ContainedControl* control : site_.ContainedControls()) {
        try {
            control->SetLeft(control->Left() + delta);
        } catch (const forms::RuntimeError&) {
            // a control without a usable Left stays where it is
        }
    }
}

void TabStrip::InsertTab(long lAfterIndex, std::wstring sCaption) {
    Reraised(L"InsertTab", [&] {
        if (lAfterIndex < -1 || lAfterIndex >= TabCount()) Raise(forms::kSubscriptOutOfRange, L"InsertTab");
        {
            SuspendedDrawing suspended(site_);
            pInsertTab(lAfterIndex, std::move(sCaption));
        }
        TabInsert.Raise(lAfterIndex);
    });
}

void TabStrip::pInsertTab(long after, std::wstring caption) {
    // Each control goes straight to its final place: one band on when its band follows the new
    // one, and with the whole layout when the active tab moves up by one. The bands of tabs a
    // shorter count dropped move on too, so the new last tab does not take their controls.
    const long count = TabCount();
    const long s = m_lActiveTab;
    const long shown = s > after ? s + 1 : s;
    const double W = m_lBandWidth;
    for (ContainedControl* control : site_.ContainedControls()) {
        try {
            const double left = control->Left();
            const bool next = BandOf(left) > after;
            control->SetLeft(left + (shown - s) * W - (next ? W : 0));
        } catch (const forms::RuntimeError&) {
        }
    }

    // captions (and their keys) move up; enabled flags stay with their index
    m_aTabs.emplace_back();
    for (long i = count; i > after + 1; --i)
        AssignCaption(m_aTabs[i], m_aTabs[i - 1].CaptionText);
    AssignCaption(m_aTabs[after + 1], std::move(caption));
    m_lActiveTab = shown;
    m_lHoverTab = shown;
    pAssignAccessKeys();

    site_.PropertyChanged(L"TabCount");
    site_.PropertyChanged(L"TabCaption");
    if (shown != s) site_.PropertyChanged(L"ActiveTab");
    Refresh();
}

void TabStrip::RemoveTab(long lIndex) {
    if (TabCount() == 1) return;
    Reraised(L"RemoveTab", [&] {
        if (lIndex < 0 || lIndex >= TabCount()) Raise(forms::kSubscriptOutOfRange, L"RemoveTab");
        {
            SuspendedDrawing suspended(site_);
            pRemoveTab(lIndex);
        }
        TabRemove.Raise(lIndex);
    });
}

void TabStrip::pRemoveTab(long index) {
    const long count = TabCount();
    const long s = m_lActiveTab;
    long shown = s > index ? s - 1 : s;
    if (s == index) shown = index < count - 1 ? index : index - 1; // the tab that followed it
    const double W = m_lBandWidth;
    for (ContainedControl* control : site_.ContainedControls()) {
        try {
            const double left = control->Left();
            const long band = BandOf(left);
            double shift = 0;
            // The removed tab's controls go right of every band in use; standing in no band from
            // then on, no later insert or remove brings them back onto a page.
            if (band == index) shift = count * W;
            if (band > index && band < count) shift = W;
            control->SetLeft(left + (shown - s) * W + shift);
        } catch (const forms::RuntimeError&) {
        }
    }

    for (long i = index + 1; i < count; ++i)
        AssignCaption(m_aTabs[i - 1], m_aTabs[i].CaptionText);
    m_aTabs.pop_back();
    m_lActiveTab = shown;
    m_lHoverTab = shown;
    pAssignAccessKeys();

    site_.PropertyChanged(L"TabCaption");
    site_.PropertyChanged(L"TabCount");
    if (shown != s) site_.PropertyChanged(L"ActiveTab");
    Refresh();
}

void TabStrip::AddControl(ContainedControl& ctrl, double lLeft, double lTop, double lWidth, double lHeight,
                          long lTabIndex) {
    if (lTabIndex != -1 && lTabIndex != m_lActiveTab) SetActiveTab(lTabIndex);
    // from here on a failing step is passed over, as the adoption reports nothing
    const auto attempt = [](auto&& step) {
        try {
            step();
        } catch (const forms::RuntimeError&) {
        }
    };
    attempt([&] { site_.Adopt(ctrl); });
    if (lLeft != -1) attempt([&] { ctrl.SetLeft(lLeft); });
    if (lTop != -1) attempt([&] { ctrl.SetTop(lTop); });
    if (lWidth != -1) attempt([&] { ctrl.SetWidth(lWidth); });
    if (lHeight != -1) attempt([&] { ctrl.SetHeight(lHeight); });
    attempt([&] { ctrl.SetVisible(true); });
}

void TabStrip::AddControl(HWND lhWnd, int lLeft, int lTop, int lWidth, int lHeight, long lTabIndex) {
    if (lTabIndex != -1 && lTabIndex != m_lActiveTab) SetActiveTab(lTabIndex);
    if (!lhWnd) return;
    SetParent(lhWnd, site_.Window());
    SetWindowPos(lhWnd, HWND_TOP, lLeft, lTop, lWidth, lHeight, SWP_SHOWWINDOW);
}

TabRecord TabStrip::AryTabs(long& index) const {
    return Reraised(L"AryTabs", [&] {
        if (m_aTabs.empty()) Raise(forms::kSubscriptOutOfRange, L"AryTabs");
        if (index < 0) index = 0;
        if (index >= TabCount()) index = TabCount() - 1;
        return m_aTabs[static_cast<std::size_t>(index)];
    });
}

void TabStrip::SetAryTabs(long index, const TabRecord& record) {
    if (index < 0 || index >= TabCount()) Raise(forms::kSubscriptOutOfRange, L"AryTabs");
    m_aTabs[static_cast<std::size_t>(index)] = record;
}

} // namespace tarvolin::controls
