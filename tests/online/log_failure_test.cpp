#include "tests/online/online_fixture.h"

#include "app/usagelog/sqlite.h"
#include "app/usagelog/utf8.h"

namespace tarvolin::test {
namespace {

using app::DisconnectFrom;

// The log gone, held by another connection, or unlocked by another password while a period ends: the
// period closes all the same, the user is told once, and the next period is stored.
TEST_F(OnlineTest, ThePeriodClosesWhateverTheLogAnswers) {
    enum class Trouble { Missing, Locked, WrongPassword };
    for (Trouble trouble : {Trouble::Missing, Trouble::Locked, Trouble::WrongPassword}) {
        SCOPED_TRACE(static_cast<int>(trouble));
        OnlineRig rig;
        const std::wstring away = rig.logPath + L".away";
        app::sql::unique_database holder;
        switch (trouble) {
        case Trouble::Missing:
            ASSERT_TRUE(MoveFileW(rig.logPath.c_str(), away.c_str()));
            break;
        case Trouble::Locked: {
            sqlite3_open_v2(app::Utf8(rig.logPath).c_str(), holder.put(), SQLITE_OPEN_READWRITE, nullptr);
            ASSERT_EQ(app::sql::Execute(holder.get(), "BEGIN EXCLUSIVE"), SQLITE_OK);
            break;
        }
        case Trouble::WrongPassword:
            ASSERT_TRUE(MoveFileW(rig.logPath.c_str(), away.c_str()));
            ASSERT_EQ(app::LogDatabase::Create(rig.logPath, L"another"), app::LogError::None);
            break;
        }

        rig.session.Connect();
        rig.Step();
        rig.Drop();
        rig.Step(); // the monitor's end, then a second end by the user, both lost
        rig.session.Connect();
        rig.session.Disconnect(DisconnectFrom::Window);
        EXPECT_FALSE(rig.session.Book().OnlineOpen());
        ASSERT_EQ(rig.boxes.shown.size(), 1u) << "told once for the run of failures";
        EXPECT_EQ(rig.boxes.shown[0].caption, L"错误提示");
        EXPECT_TRUE(rig.sink.shown.empty()) << "in the themed box, not the system's";
        rig.RunFor(10000);
        EXPECT_EQ(rig.boxes.shown.size(), 1u);

        holder.reset();
        if (trouble != Trouble::Locked) {
            DeleteFileW(rig.logPath.c_str());
            ASSERT_TRUE(MoveFileW(away.c_str(), rig.logPath.c_str()));
        }
        rig.session.Connect();
        rig.Step();
        rig.session.Disconnect(DisconnectFrom::Window);
        EXPECT_EQ(rig.Ends(), Texts{L"正常连接/正常断网"});
        EXPECT_TRUE(NothingHolds(rig.logPath));
    }
}

} // namespace
} // namespace tarvolin::test
