#include "app/windows/log_window.h"

#include "app/windows/hand_entry_window.h"
#include "app/windows/main_window.h"
#include "app/windows/log_window_table.h"
#include "app/duration_text.h"
#include "app/message_boxes.h"
#include "app/usagelog/start_date_filter.h"
#include "controls/button/skin_button.h"
#include "forms/intrinsic/combo_box.h"
#include "forms/ready/grid.h"
#include "forms/ready/status_bar.h"

namespace tarvolin::app {

namespace {

constexpr double kColumnWidths[] = {1800, 1200, 1950, 1200, 1200};
constexpr int kDataColumn = 5;

} // namespace

ForName::ForName(UsageLog log, platform::Clock& clock)
    : Form(L"ForName", ForNameDefinition()), log_(log), listing_(std::move(log)), clock_(clock) {
    LoadEvent.Connect([this] {
        Get<controls::SkinButton>(L"cmdSearch").Click.Connect([this] { cmdSearch_Click(); });
        Get<controls::SkinButton>(L"cmdAdd").Click.Connect([this] { cmdAdd_Click(); });
        Get<controls::SkinButton>(L"cmdDel").Click.Connect([this] { cmdDel_Click(); });
        Get<controls::SkinButton>(L"cmdExit").Click.Connect([this] { cmdExit_Click(); });
        ReadWholeLog();
    });
    // a closed window keeps no records; the main window it keeps behind itself is enabled as its window goes
    UnloadEvent.Connect([this](bool&) { listing_.Release(); });
}

ForName::~ForName() = default;

ForAdds& ForName::AddWindow() {
    if (!addWindow_) addWindow_ = std::make_unique<ForAdds>(log_, this, clock_);
    return *addWindow_;
}

forms::Grid& ForName::DataGrid1() const {
    return Get<forms::Grid>(L"DataGrid1");
}

forms::StatusBar& ForName::StatusBar1() const {
    return Get<forms::StatusBar>(L"StatusBar1");
}

void ForName::Form_Load() {
    if (!Loaded()) {
        Load();  // its load handler reads the log
        return;
    }
    ReadWholeLog();
}

void ForName::ReadWholeLog() {
    if (ForMain* main = ForMain::Current()) SetIcon(main->Icon());
    forms::Grid& grid = DataGrid1();
    for (int column = 0; column < kDataColumn; ++column)
        grid.SetColumnWidth(column, kColumnWidths[column]);
    grid.SetColumnHidden(kDataColumn, true);

    const LogError error = listing_.ReadAll();
    ShowListing();
    if (listing_.Count()) ShowCount();
    ShowTotal();  // the last total when the log cannot be read, 0 before any
    Tell(error);
}

void ForName::ShowListing() {
    DataGrid1().SetRows(listing_.Rows());
}

void ForName::ShowCount() {
    StatusBar1().SetPanelText(1, L"次数:  " + std::to_wstring(listing_.Count().value_or(0)) + L" 次");
}

void ForName::ShowTotal() {
    StatusBar1().SetPanelText(2, L"总耗时: " + ModMain::FormatDuration(listing_.TotalSeconds()));
}

void ForName::Tell(LogError error) {
    if (error == LogError::None) return;
    ModMain::ShowMsgBox(LogAccessText(error), 0, L"错误提示", Visible() ? this : nullptr);
}

void ForName::cmdSearch_Click() {
    const StartDateFilter filter =
        BuildStartDateFilter(Get<forms::ComboBox>(L"Combo1").Text(), Get<forms::ComboBox>(L"Combo2").Text(),
                             Get<forms::ComboBox>(L"Combo3").Text());
    if (LogError error = listing_.Search(filter); error != LogError::None) return Tell(error);
    ShowListing();
    ShowCount();
    ShowTotal();
}

void ForName::cmdDel_Click() {
    forms::Grid& grid = DataGrid1();
    const int row = grid.SelectedRow();
    if (row < 0) return;  // no current record
    const std::int64_t id = grid.RowId(row);
    // a failed delete kept the record and the list, which the grid and the status bar still show
    if (LogError error = listing_.Delete(id); error != LogError::None) return Tell(error);
    // The whole table again, also after a search, with no record current: it asks nothing, so a second
    // press must find none rather than take one the user never chose. The keyboard stays where it was.
    grid.SetRowsNoneCurrent(listing_.Rows(), listing_.PlaceOf(id));
    ShowCount();
    ShowTotal();
}

void ForName::cmdAdd_Click() {
    // not modal: this window stays usable, and may close first (the hand entry then stands in front of the window
    // this one stood in front of); it stands in front of this one whatever raises it
    AddWindow().Show(false, this);
}

void ForName::cmdExit_Click() {
    Unload();
}

} // namespace tarvolin::app
