/*
 * Gives the strip its starting values, loads and saves them through a property bag, and clears up
 * at the end; it also sets and removes the tab pictures. kSettings ties each key to a member of
 * the look, so load and save walk the same rows and the member's type picks the call.
 * SavedDefaults stands behind both: a key missing at load takes the value the save compares with.
 * A new instance starts in UserControl_InitProperties, a stored one in UserControl_ReadProperties,
 * and both replace the tabs as a whole.
 */
#include "controls/tabstrip/strip/tab_strip.h"

#include <algorithm>
#include <array>
#include <variant>

#include "controls/tabstrip/tab_access_key.h"
#include "controls/tabstrip/strip/tab_errors.h"

namespace tarvolin::controls {

using tab_errors::Reraised;

namespace {

// Keeps the colour as a system colour instead of its present RGB, so it is resolved only when
// something is drawn.
constexpr OleColor S(int index) {
    return tabstrip::SystemColor(index);
}

// Keys whose value the strip does not hold in its look.
struct ActiveTabValue {};
struct EnabledValue {};

using Member = std::variant<long TabStripLook::*, bool TabStripLook::*, OleColor TabStripLook::*,
                            forms::FontDescription TabStripLook::*, ActiveTabValue, EnabledValue>;

// The key is the name in the bag, and the type held in member decides how the value is read and
// written. A new look property needs a row here, and a value in SavedDefaults if its initial one
// will not do.
struct Setting {
    const wchar_t* key;
    Member member;
};

// Every key but the tabs' own, in the order they are saved (by name).
constexpr std::array<Setting, 35> kSettings{{
    {L"ActiveTab", ActiveTabValue{}},
    {L"ActiveTabBackEndColor", &TabStripLook::ActiveTabBackEndColor},
    {L"ActiveTabBackStartColor", &TabStripLook::ActiveTabBackStartColor},
    {L"ActiveTabFont", &TabStripLook::ActiveTabFont},
    {L"ActiveTabForeColor", &TabStripLook::ActiveTabForeColor},
    {L"ActiveTabHeight", &TabStripLook::ActiveTabHeight},
    {L"BackColor", &TabStripLook::BackColor},
    {L"BottomRightInnerBorderColor", &TabStripLook::BottomRightInnerBorderColor},
    {L"DisabledTabBackColor", &TabStripLook::DisabledTabBackColor},
    {L"DisabledTabForeColor", &TabStripLook::DisabledTabForeColor},
    {L"Enabled", EnabledValue{}},
    {L"FocusedColor", &TabStripLook::FocusedColor},
    {L"ForeColor", &TabStripLook::ForeColor},
    {L"HoverColor", &TabStripLook::HoverColor},
    {L"InActiveTabBackEndColor", &TabStripLook::InActiveTabBackEndColor},
    {L"InActiveTabBackStartColor", &TabStripLook::InActiveTabBackStartColor},
    {L"InActiveTabFont", &TabStripLook::InActiveTabFont},
    {L"InActiveTabForeColor", &TabStripLook::InActiveTabForeColor},
    {L"InActiveTabHeight", &TabStripLook::InActiveTabHeight},
    {L"OuterBorderColor", &TabStripLook::OuterBorderColor},
    {L"PictureAlign", &TabStripLook::PictureAlign},
    {L"PictureMaskColor", &TabStripLook::PictureMaskColor},
    {L"PictureSize", &TabStripLook::PictureSize},
    {L"ShowFocusRect", &TabStripLook::ShowFocusRect},
    {L"TabStripBackColor", &TabStripLook::TabStripBackColor},
    {L"TabStyle", &TabStripLook::TabStyle},
    {L"TabTheme", &TabStripLook::TabTheme},
    {L"TopLeftInnerBorderColor", &TabStripLook::TopLeftInnerBorderColor},
    {L"UseControlBox", &TabStripLook::UseControlBox},
    {L"UseFocusedColor", &TabStripLook::UseFocusedColor},
    {L"UseMaskColor", &TabStripLook::UseMaskColor},
    {L"UseMouseWheelScroll", &TabStripLook::UseMouseWheelScroll},
    {L"UseThemeDetection", &TabStripLook::UseThemeDetection},
    {L"XRadius", &TabStripLook::XRadius},
    {L"YRadius", &TabStripLook::YRadius},
}};

constexpr long kDefaultTabCount = 3;
constexpr bool kDefaultEnabled = true;

// What a missing key reads as, and what the save leaves out.
TabStripLook SavedDefaults(const TabStripSite& site) {
    // Load and save must see the same values here. A value equal to its default is left out of the
    // bag, so changing a default also changes every stored strip that relied on it.
    TabStripLook d;
    d.ActiveTabBackEndColor = S(COLOR_BTNFACE);
    d.ActiveTabBackStartColor = S(COLOR_BTNFACE);
    // Ambient values are asked for at each call, so a strip saved without a font of its own takes
    // the font its container has when it is loaded.
    d.ActiveTabFont = site.AmbientFont();
    d.ActiveTabForeColor = S(COLOR_BTNTEXT);
    d.ActiveTabHeight = 20;
    d.BackColor = S(COLOR_BTNFACE);
    d.BottomRightInnerBorderColor = S(COLOR_BTNSHADOW);
    d.DisabledTabBackColor = S(COLOR_BTNSHADOW);
    d.DisabledTabForeColor = S(COLOR_BTNHIGHLIGHT);
    d.FocusedColor = 0xEE8269;
    d.ForeColor = 0;
    d.HoverColor = 0x3BC7FF;
    d.InActiveTabBackEndColor = S(COLOR_BTNFACE);
    d.InActiveTabBackStartColor = S(COLOR_BTNFACE);
    d.InActiveTabFont = site.AmbientFont();
    d.InActiveTabForeColor = S(COLOR_BTNTEXT);
    d.InActiveTabHeight = 18;
    d.OuterBorderColor = S(COLOR_3DDKSHADOW);
    d.PictureAlign = 0;
    d.PictureMaskColor = 0xC0C0C0;
    d.PictureSize = 0;
    d.ShowFocusRect = true;
    d.TabStripBackColor = site.AmbientBackColor();
    d.TabStyle = 0;
    d.TabTheme = 0;
    d.TopLeftInnerBorderColor = S(COLOR_BTNHIGHLIGHT);
    d.UseControlBox = false;
    d.UseFocusedColor = true;
    d.UseMaskColor = true;
    d.UseMouseWheelScroll = true;
    d.UseThemeDetection = false;
    d.XRadius = 10;
    d.YRadius = 10;
    return d;
}

// The prefix brings the opening bracket: L"TabCaption(" with index 2 gives TabCaption(2).
std::wstring TabKey(const wchar_t* prefix, long index) {
    return prefix + std::to_wstring(index) + L")";
}

// A restored tab without a stored caption; a new instance's tabs have a blank before the number.
std::wstring RestoredCaption(long index) {
    // Tab 0 gives "Tab0" here. A new instance's "Tab 0" differs from that default and is therefore
    // written to the bag.
    return L"Tab" + std::to_wstring(index);
}

// Joins several lambdas into one object, so std::visit chooses by the exact type held. A type
// added to Member without a lambda for it does not compile.
template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

} // namespace

void TabStrip::UserControl_InitProperties() {
    Reraised(L"UserControl_InitProperties", [&] {
        look_ = SavedDefaults(site_);
        // Bold is set only on the new instance and not in SavedDefaults, so the save sees a
        // changed font and stores it, unless the ambient font is bold already.
        look_.ActiveTabFont.bold = true;
        m_lActiveTab = 0;
        m_lLastActiveTab = 0;
        SetBandWidth();
        m_aTabs.assign(kDefaultTabCount, TabRecord{});
        for (long i = 0; i < kDefaultTabCount; ++i)
            m_aTabs[i].CaptionText = L"Tab " + std::to_wstring(i);
        pAssignAccessKeys();
        ResetColorsToDefault(); // theme 0
    });
}

void TabStrip::UserControl_ReadProperties(const forms::PropertyBag& PropBag) {
    Reraised(L"UserControl_ReadProperties", [&] {
        const TabStripLook defaults = SavedDefaults(site_);
        // Everything is read into locals first and handed to the strip only at the end, so a read
        // that throws leaves the strip's look, tabs and active tab as they were.
        TabStripLook look = defaults;
        long active = 0;
        bool enabled = kDefaultEnabled;
        for (const Setting& setting : kSettings) {
            const wchar_t* key = setting.key;
            std::visit(
                Overloaded{
                    [&](long TabStripLook::*m) { look.*m = PropBag.ReadLong(key, defaults.*m); },
                    [&](bool TabStripLook::*m) { look.*m = PropBag.ReadBoolean(key, defaults.*m); },
                    [&](OleColor TabStripLook::*m) { look.*m = PropBag.ReadColor(key, defaults.*m); },
                    [&](forms::FontDescription TabStripLook::*m) { look.*m = PropBag.ReadFont(key, defaults.*m); },
                    [&](ActiveTabValue) { active = PropBag.ReadLong(key, 0); },
                    [&](EnabledValue) { enabled = PropBag.ReadBoolean(key, kDefaultEnabled); },
                },
                setting.member);
        }

        // a count the setter never lets through still loads the window, with one tab
        const long count = std::max<long>(PropBag.ReadLong(L"TabCount", kDefaultTabCount), 1);
        // The count is at least 1 by now, even for a stored 0 or -2, so index 0 exists for the
        // fallback of the active tab below.
        std::vector<TabRecord> tabs(static_cast<std::size_t>(count));
        for (long i = 0; i < count; ++i) {
            TabRecord& tab = tabs[static_cast<std::size_t>(i)];
            // the key is the one stored with the tab, not worked out again from its caption
            tab.CaptionText = PropBag.ReadString(TabKey(L"TabCaption(", i), RestoredCaption(i));
            tab.IsEnabled = PropBag.ReadBoolean(TabKey(L"TabEnabled(", i), true);
            tab.AccessKeyCode = PropBag.ReadLong(TabKey(L"TabAccessKey(", i), 0);
            tab.TabImage = PropBag.ReadPicture(TabKey(L"TabPicture(", i));
        }

        // No control moves: the stored layout already has each tab's controls in the band that
        // the stored active tab gives them.
        look_ = look;
        m_aTabs = std::move(tabs);
        // A stored index outside the tabs falls back to the first: with three tabs, 2 stays and 5
        // becomes 0.
        m_lActiveTab = active >= 0 && active < count ? active : 0;
        // With both indexes equal, the next mark is drawn as the active tab's own and not as a
        // hover.
        m_lHoverTab = m_lActiveTab;
        site_.SetEnabled(enabled);
        SetBandWidth();
        pAssignAccessKeys();
        // The hooks start only in a running program, after the tabs and the active index are in
        // place; UserControl_Terminate takes them off.
        if (site_.UserMode()) pStartHooks();
    });
}

void TabStrip::UserControl_WriteProperties(forms::PropertyBag& PropBag) const {
    Reraised(L"UserControl_WriteProperties", [&] {
        const TabStripLook defaults = SavedDefaults(site_);
        // The last argument of each Write is the default that the load uses for the same key, and
        // the two must change together. A long has 32 bits on Windows, so the fixed type loses
        // nothing.
        PropBag.Write<std::int32_t>(L"TabCount", TabCount(), kDefaultTabCount);
        for (long i = 0; i < TabCount(); ++i) {
            const TabRecord& tab = m_aTabs[static_cast<std::size_t>(i)];
            PropBag.Write(TabKey(L"TabCaption(", i), tab.CaptionText, RestoredCaption(i));
            PropBag.Write(TabKey(L"TabEnabled(", i), tab.IsEnabled, true);
            PropBag.Write<std::int32_t>(TabKey(L"TabAccessKey(", i), tab.AccessKeyCode, 0);
            PropBag.Write(TabKey(L"TabPicture(", i), tab.TabImage, forms::PictureRef{});
        }
        for (const Setting& setting : kSettings) {
            const wchar_t* key = setting.key;
            std::visit(Overloaded{
                           [&](long TabStripLook::*m) { PropBag.Write<std::int32_t>(key, look_.*m, defaults.*m); },
                           [&](bool TabStripLook::*m) { PropBag.Write(key, look_.*m, defaults.*m); },
                           [&](OleColor TabStripLook::*m) { PropBag.Write(key, look_.*m, defaults.*m); },
                           [&](forms::FontDescription TabStripLook::*m) { PropBag.Write(key, look_.*m, defaults.*m); },
                           [&](ActiveTabValue) { PropBag.Write<std::int32_t>(key, m_lActiveTab, 0); },
                           [&](EnabledValue) { PropBag.Write(key, site_.Enabled(), kDefaultEnabled); },
                       },
                       setting.member);
        }
    });
}

void TabStrip::UserControl_Show() {
    Reraised(L"UserControl_Show", [&] { Refresh(); });
}

void TabStrip::UserControl_Terminate() {
    // Nothing leaves it, and a failing step does not stop the next. In a running program the
    // controls go back to the tab-0 layout without events, so no handler can stop it half-way.
    try {
        // At design time the switch goes through SetActiveTab instead of the direct move.
        if (site_.UserMode())
            MoveTo(0);
        else
            SetActiveTab(0);
    } catch (...) {
    }
    pReleaseTabPictures();
    m_hooks.sc_UnhookAll();
}

forms::PictureRef TabStrip::TabPicture(long lTabIndex) const {
    // The range is tested before the cast, because -1 as a size_t would become a huge index.
    if (lTabIndex < 0 || lTabIndex >= TabCount()) tab_errors::Raise(forms::kSubscriptOutOfRange, L"TabPicture");
    return m_aTabs[static_cast<std::size_t>(lTabIndex)].TabImage;
}

void TabStrip::SetTabPicture(long lTabIndex, forms::PictureRef oTabPicture) {
    Reraised(L"TabPicture", [&] {
        // A bad index raises before anything is stored, so neither a redraw nor a notification
        // follows.
        if (lTabIndex < 0 || lTabIndex >= TabCount()) tab_errors::Raise(forms::kSubscriptOutOfRange, L"TabPicture");
        m_aTabs[static_cast<std::size_t>(lTabIndex)].TabImage = oTabPicture;
        Refresh();
        site_.PropertyChanged(L"TabPicture");
    });
}

void TabStrip::CopyTabImagesFromImageList(const std::vector<forms::PictureRef>& oIml) {
    for (std::size_t i = 0; i < m_aTabs.size(); ++i) {
        m_aTabs[i].TabImage = {};
        if (i >= oIml.size()) break;
        m_aTabs[i].TabImage = oIml[i];
    }
    // One redraw serves the whole list, where SetTabPicture would redraw and notify for each
    // picture.
    Refresh();
}

void TabStrip::RemoveTabImages(long Index, bool bRemoveAll) {
    // Only -1 together with bRemoveAll clears every tab. (1, true) clears tab 1 alone, and (-1,
    // false) clears none. An index out of range is ignored here, not raised as in SetTabPicture,
    // and the strip is redrawn in each case.
    if (Index != -1 || !bRemoveAll) {
        if (Index >= 0 && Index < TabCount()) m_aTabs[static_cast<std::size_t>(Index)].TabImage = {};
    } else {
        pReleaseTabPictures();
    }
    Refresh();
}

// Does not redraw, so UserControl_Terminate can use it too; RemoveTabImages calls Refresh itself
// afterwards.
void TabStrip::pReleaseTabPictures() {
    for (TabRecord& tab : m_aTabs)
        tab.TabImage = {};
}

} // namespace tarvolin::controls
