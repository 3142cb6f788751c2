#include "app/usagelog/log_writer.h"

#include <utility>

#include "app/message_boxes.h"

namespace tarvolin::app {

LogError UsageLogWriter::Append(const UsageLog& log, const UsageRecord& record) {
    LogOpened opened = log.Open();
    return opened.Database ? opened.Database->Append(record) : opened.Error;
}

bool UsageLogWriter::WriteOnlineRecord(const OnlinePeriod& period, std::wstring_view breakNet, TrafficForm form) {
    const LogError error = Append(log_, OnlineRecord(period, breakNet, form));
    if (error == LogError::None) {
        failing_ = false;  // a failure not yet told stays to be told: its record is lost all the same
        return true;
    }
    if (!failing_) unreported_ = error;
    failing_ = true;
    return false;
}

bool UsageLogWriter::WriteAtSessionEnd(const OnlinePeriod& period, std::wstring_view breakNet) {
    return Append(log_.WaitingAtMost(kSessionEndBusyTimeout), OnlineRecord(period, breakNet, TrafficForm::MB)) ==
           LogError::None;
}

void UsageLogWriter::ReportFailure() {
    if (!unreported_) return;
    const LogError error = *std::exchange(unreported_, std::nullopt);
    // a run that begins while the box is up is told by the box in sight
    failureBox_.Open([error] { ModMain::ShowMsgBox(LogFailureText(error), 0, L"错误提示"); });
}

std::wstring_view LogFailureText(LogError error) {
    switch (error) {
    case LogError::CannotOpen: return L"无法打开上网记录文件(NetLogs.dll),本次上网记录未能保存.";
    case LogError::Busy: return L"上网记录文件(NetLogs.dll)正被占用,本次上网记录未能保存.";
    case LogError::NoPassword:
    case LogError::WrongPassword: return L"上网记录文件(NetLogs.dll)与本机的数据库密码设置不符,本次上网记录未能保存.";
    case LogError::NotALog: return L"上网记录文件(NetLogs.dll)已损坏,本次上网记录未能保存.";
    case LogError::None:
    case LogError::Failed: break;
    }
    return L"写入上网记录文件(NetLogs.dll)失败,本次上网记录未能保存.";
}

} // namespace tarvolin::app
