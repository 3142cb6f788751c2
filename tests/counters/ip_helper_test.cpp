#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/counters/c_interfaces.h"
#include "app/counters/c_ip_helper.h"
#include "forms/app.h"
#include "forms/error.h"
#include "platform/interface_table_double.h"
#include "platform/recording_message_sink.h"
#include "platform/system_code_page.h"

namespace tarvolin::test {

using namespace app;
namespace {

using platform::IfRow;
using platform::LoopbackRow;
using platform::MIB_IFROW;

// An address decides whether a row counts towards the totals, so the tests give rows one of these
// two or none.
const std::vector<BYTE> kEthernetMac{0x00, 0x0C, 0x29, 0x4F, 0x8A, 0x1E};
const std::vector<BYTE> kPppMac{0x00, 0x53, 0x45, 0x00, 0x00, 0x00};

class IpHelperTest : public ::testing::Test {
protected:
    // Walks NewEnum rather than Item, so a comparison with the result also checks the order of
    // enumeration.
    std::vector<std::wstring> Descriptions(const CInterfaces& all) {
        std::vector<std::wstring> texts;
        for (const auto& element : all.NewEnum())
            texts.push_back(element->InterfaceDescription);
        return texts;
    }

    // The order of these members matters: each double is declared before the guard that refers to
    // it, and the helper comes last. Destruction runs backwards, so the helper goes first and no
    // guard outlives its double.
    platform::InterfaceTableDouble table;
    platform::ScopedInterfaceTable tableInPlace{table};
    platform::RecordingMessageSink sink;
    platform::ScopedMessageSink sinkInPlace{sink};
    CIpHelper helper;
};

// The third case tells the rule apart from its rivals: 900000 and then 1500 received must give
// 1500, where a sum would give 901500. The fourth shows that a loopback row after the broadband
// one does not put the totals back to 0.
TEST_F(IpHelperTest, TotalsAreTheLastRowWithAnAddressNeverASum) {
    const struct {
        const char* name;
        std::vector<MIB_IFROW> rows;
        long count;
        DWORD received, sent;
    } cases[] = {
        {"no rows", {}, 0, 0, 0},
        {"only loopback", {LoopbackRow()}, 1, 0, 0},
        {"ethernet, then the broadband interface",
         {LoopbackRow(), IfRow("Ethernet", kEthernetMac, 900000, 800000, 2), IfRow("WAN (PPP)", kPppMac, 1500, 700, 3)},
         3,
         1500,
         700},
        {"the broadband interface, then loopback",
         {IfRow("WAN (PPP)", kPppMac, 1500, 700, 3), LoopbackRow()},
         2,
         1500,
         700},
        {"counters above the signed range",
         {IfRow("WAN (PPP)", kPppMac, 0xFFFFFFF0u, 2147483648u)},
         1,
         0xFFFFFFF0u,
         2147483648u},
    };
    // One helper serves all the cases, so each scan must also replace the totals of the one
    // before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        table.rows = c.rows;
        const auto all = helper.Interfaces();
        EXPECT_EQ(all->Count(), c.count);
        EXPECT_EQ(helper.BytesReceived(), c.received);
        EXPECT_EQ(helper.BytesSent(), c.sent);
    }
    // The helper still holds the last case here. 0xFFFFFFF0 is 4294967280, but would be -16 if it
    // passed through a signed 32-bit value, and the comparison as double would then fail.
    EXPECT_GT(static_cast<double>(helper.BytesReceived()), 2147483647.0);
    // Five cases with one Interfaces() each make 10 calls. The reads of the totals in between add
    // none, which shows that they do not scan.
    EXPECT_EQ(table.calls, 2 * static_cast<int>(std::size(cases))) << "a size query and a fill per read";
}

TEST_F(IpHelperTest, SixtyRowsAllReadInTableOrder) {
    // Odd rows have an address and even rows have none, so both kinds alternate and must still
    // come out in table order. Row 60 has an address and is last, so its counters must be the
    // totals.
    for (int i = 1; i <= 59; ++i)
        table.rows.push_back(IfRow("if" + std::to_string(i), i % 2 ? kEthernetMac : std::vector<BYTE>{}, i, i, i));
    table.rows.push_back(IfRow("last", kPppMac, 123456, 654321, 60));
    const auto all = helper.Interfaces();
    ASSERT_EQ(all->Count(), 60);
    const auto texts = Descriptions(*all);
    // The vector counts from 0 while rows and Item count from 1, so row i is found at i - 1.
    for (int i = 1; i <= 59; ++i)
        EXPECT_EQ(texts[i - 1], L"if" + std::to_wstring(i));
    EXPECT_EQ(all->Item(60)->InterfaceIndex, 60u);
    EXPECT_EQ(helper.BytesReceived(), 123456u);
    EXPECT_EQ(helper.BytesSent(), 654321u);
}

// Each copied field gets a number of its own, so two fields swapped in the scan show up as a
// mismatch.
TEST_F(IpHelperTest, ARowWithAnAddressGivesEveryValue) {
    MIB_IFROW row = IfRow("Realtek RTL8139", {0x00, 0x0A, 0x1B, 0x2C, 0x3D, 0x4E}, 14, 7, 9);
    const wchar_t name[] = L"\\DEVICE\\TCPIP_{5E1B}";
    // The range covers the whole array, so the terminating NUL is copied too and ends the name
    // within the field.
    std::copy(std::begin(name), std::end(name), row.wszName);
    // A value other than 0 goes in, so that the 0.0 expected for LastChange at the end cannot have
    // come from the row.
    row.dwLastChange = 77;
    // The fifteen fields get 100 to 114 in the order listed. The list of copied values further
    // down must keep the same order, or the comparison fails without any fault in the scan.
    DWORD value = 100;
    for (DWORD* field :
         {&row.dwType, &row.dwMtu, &row.dwSpeed, &row.dwAdminStatus, &row.dwOperStatus, &row.dwInUcastPkts,
          &row.dwInNUcastPkts, &row.dwInDiscards, &row.dwInErrors, &row.dwInUnknownProtos, &row.dwOutUcastPkts,
          &row.dwOutNUcastPkts, &row.dwOutDiscards, &row.dwOutErrors, &row.dwOutQLen})
        *field = value++;
    table.rows = {row};

    // The reference does not keep the object alive by itself, so do not put another scan between
    // here and the last check.
    const CInterface& got = *helper.Interfaces()->Item(1);
    EXPECT_EQ(got.InterfaceDescription, L"Realtek RTL8139");
    EXPECT_EQ(got.AdapterAddress, L"00-0A-1B-2C-3D-4E");
    EXPECT_EQ(got.InterfaceName, L"\\DEVICE\\TCPIP_{5E1B}");
    EXPECT_EQ(got.InterfaceIndex, 9u);
    EXPECT_EQ(got.OctetsReceived, 14u);
    EXPECT_EQ(got.OctetsSent, 7u);
    const std::vector<DWORD> copied{got.InterfaceType,
                                    got.MaximumTransmissionUnit,
                                    got.Speed,
                                    got.AdminStatus,
                                    got.OperationalStatus,
                                    got.UnicastPacketsReceived,
                                    got.NonunicastPacketsReceived,
                                    got.DiscardedIncomingPackets,
                                    got.IncomingErrors,
                                    got.UnknownProtocolPackets,
                                    got.UnicastPacketsSent,
                                    got.NonunicastPacketsSent,
                                    got.DiscardedOutgoingPackets,
                                    got.OutgoingErrors,
                                    got.OutputQueueLength};
    EXPECT_EQ(copied, (std::vector<DWORD>{100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114}));
    EXPECT_EQ(got.LastChange, 0.0) << "the scan never sets it";
}

TEST_F(IpHelperTest, ARowWithoutAnAddressCarriesOnlyItsDescription) {
    MIB_IFROW row = LoopbackRow();
    // The row is given a name on purpose: the empty InterfaceName expected below then shows that
    // the scan left it out, not that there was nothing to copy.
    const wchar_t name[] = L"loopback";
    std::copy(std::begin(name), std::end(name), row.wszName);
    table.rows = {row};
    const CInterface& got = *helper.Interfaces()->Item(1);
    EXPECT_EQ(got.InterfaceDescription, L"MS TCP Loopback interface");
    EXPECT_EQ(got.AdapterAddress, L"");
    EXPECT_EQ(got.InterfaceName, L"");
    EXPECT_EQ(got.OctetsReceived, 0u);
    EXPECT_EQ(got.MaximumTransmissionUnit, 0u);
    EXPECT_EQ(got.InterfaceIndex, 0u);
}

// Three rows, each with lengths that disagree with the content in another way: text that ends
// before its length, text cut by its length, and lengths larger than the fields.
TEST_F(IpHelperTest, FieldsAreReadWithinTheirLengthsAndTheirFields) {
    // a double-byte description, with bytes after its NUL and after its length that are not part of it
    std::string description = platform::ToSystemCodePage(L"宽带连接 PPPoE 适配器");
    const std::size_t text = description.size();
    // The length 5 is needed because the literal starts with a NUL; without it the string would be
    // empty and nothing would be appended.
    description += std::string("\0junk", 5);
    MIB_IFROW row = IfRow(description, kPppMac);
    // Puts a byte directly behind the counted length, so reading one byte too many meets an X
    // instead of a zero.
    row.bDescr[row.dwDescrLen] = 'X';
    table.rows.push_back(row);

    MIB_IFROW cut = IfRow(platform::ToSystemCodePage(L"宽带连接"), {0xAB, 0xCD}, 1, 1);
    cut.dwDescrLen = 4; // two of the four characters
    table.rows.push_back(cut);

    MIB_IFROW overlong = IfRow("", {1, 2, 3, 4, 5, 6, 7, 8});
    overlong.dwPhysAddrLen = 40; // more than the field holds
    overlong.dwDescrLen = 5000;
    // With every byte filled there is no NUL to stop at, so the size of the field is the only
    // limit left.
    std::fill(std::begin(overlong.bDescr), std::end(overlong.bDescr), 'a');
    std::fill(std::begin(overlong.wszName), std::end(overlong.wszName), L'n'); // no NUL at all
    table.rows.push_back(overlong);

    const auto all = helper.Interfaces();
    ASSERT_EQ(all->Count(), 3);
    EXPECT_EQ(all->Item(1)->InterfaceDescription, L"宽带连接 PPPoE 适配器");
    // Converted back, the text has as many bytes as before the junk was added, so nothing behind
    // the NUL was taken in.
    EXPECT_EQ(text, platform::ToSystemCodePage(all->Item(1)->InterfaceDescription).size());
    EXPECT_EQ(all->Item(2)->InterfaceDescription, L"宽带");
    EXPECT_EQ(all->Item(2)->AdapterAddress, L"AB-CD");
    EXPECT_EQ(all->Item(3)->AdapterAddress, L"01-02-03-04-05-06-07-08");
    // The claimed 5000 bytes are cut down to the 256 of the field, as the claimed 40 address bytes
    // are to 8.
    EXPECT_EQ(all->Item(3)->InterfaceDescription, std::wstring(256, L'a'));
    EXPECT_EQ(all->Item(3)->InterfaceName, std::wstring(256, L'n'));
}

TEST_F(IpHelperTest, ASystemWithoutTheTableIsToldAtEveryReadAndGivesNothing) {
    // A good scan comes first so that the totals stand at 1500 and 700; the zeros expected later
    // then prove that a refused read clears them.
    table.rows = {IfRow("WAN (PPP)", kPppMac, 1500, 700)};
    helper.Interfaces();
    ASSERT_EQ(helper.BytesReceived(), 1500u);

    table.notSupported = true;
    // Two refused reads, so that the box is seen to come back with the second one.
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(helper.Interfaces()->Count(), 0);
        EXPECT_EQ(helper.BytesReceived(), 0u);
        EXPECT_EQ(helper.BytesSent(), 0u);
    }
    ASSERT_EQ(sink.shown.size(), 2u);
    EXPECT_EQ(sink.shown[0].text, L"IP HlpAPI is not supported by your system.");
    EXPECT_EQ(sink.shown[0].caption, forms::App::Title());
    EXPECT_EQ(sink.shown[0].flags, static_cast<UINT>(MB_OK));
    // The good read made two calls and each refused read only its size query: 2 + 1 + 1 = 4.
    EXPECT_EQ(table.calls, 2 + 1 + 1) << "no fill after the size query says no";
}

// The box runs a message loop, in which the next second's tick reads again: one box at a time.
class ReadingWhileShown final : public platform::MessageSink {
public:
    explicit ReadingWhileShown(CIpHelper& helper) : helper_(helper) {}
    // Stands for the user's open box: the reads made in here happen while the helper is still
    // inside its own call to Show.
    int Show(std::wstring_view, std::wstring_view, UINT) override {
        ++shown;
        // Only the first box reads again, which bounds the nesting. If the helper opened a box for
        // each nested read, the count would reach 3 instead of 1.
        if (shown == 1) {
            helper_.Interfaces();
            helper_.Interfaces();
        }
        return IDOK;
    }
    int shown = 0;

private:
    CIpHelper& helper_;
};

TEST_F(IpHelperTest, ReadsDuringTheUnsupportedBoxOpenNoSecondBox) {
    table.notSupported = true;
    ReadingWhileShown reading(helper);
    // Takes the place of the fixture's sink for this test. It is declared after the sink it refers
    // to, so it is destroyed before it.
    platform::ScopedMessageSink inPlace(reading);
    helper.Interfaces();
    EXPECT_EQ(reading.shown, 1);
    helper.Interfaces();
    EXPECT_EQ(reading.shown, 2) << "once the box is closed, the next read tells it again";
}

TEST_F(IpHelperTest, AFillThatFailsGivesNothingAndTheNextReadScansAgain) {
    table.rows = {IfRow("WAN (PPP)", kPppMac, 1500, 700)};
    helper.Interfaces();
    // The hook adds a row after the size has been asked for, so the table no longer fits the
    // buffer and the fill fails.
    table.betweenCalls = [this] { table.rows.push_back(IfRow("new", kEthernetMac, 9, 9)); };
    EXPECT_EQ(helper.Interfaces()->Count(), 0);
    EXPECT_EQ(helper.BytesReceived(), 0u);
    // A failed fill is not the same as a missing table, so it brings up no box.
    EXPECT_TRUE(sink.shown.empty());

    // The second row is still in the table and no third has been added, so this read succeeds, and
    // the new last row supplies the total of 9.
    EXPECT_EQ(helper.Interfaces()->Count(), 2);
    EXPECT_EQ(helper.BytesReceived(), 9u);
}

TEST_F(IpHelperTest, ACountBeyondTheBufferReadsOnlyTheRowsItHolds) {
    class Overstating final : public platform::InterfaceTable {
    public:
        DWORD GetIfTable(BYTE* buffer, ULONG* size, BOOL order) override {
            const DWORD answer = inner.GetIfTable(buffer, size, order);
            // The first DWORD of the buffer is the row count. It is overwritten only after a
            // successful answer, so the refusal of the size query passes through unchanged. The
            // buffer holds one row, and following the count of 1000 would read far past its end.
            if (answer == NO_ERROR) *reinterpret_cast<DWORD*>(buffer) = 1000;
            return answer;
        }
        platform::InterfaceTableDouble inner;
    } overstating;
    overstating.inner.rows = {IfRow("WAN (PPP)", kPppMac, 1500, 700)};
    platform::ScopedInterfaceTable inPlace(overstating);
    EXPECT_EQ(helper.Interfaces()->Count(), 1);
    EXPECT_EQ(helper.BytesReceived(), 1500u);
}

TEST_F(IpHelperTest, ACollectionSetFromOutsideKeepsTheTotalsAndKeptObjectsOutliveTheNextScan) {
    table.rows = {IfRow("WAN (PPP)", kPppMac, 1500, 700)};
    const auto first = helper.Interfaces();
    const auto keptInterface = first->Item(1);
    // Handing in an empty collection changes what the helper holds but not the totals, which are
    // kept apart from the collection.
    helper.SetInterfaces(std::make_shared<CInterfaces>());
    EXPECT_EQ(helper.BytesReceived(), 1500u);
    EXPECT_EQ(helper.BytesSent(), 700u);

    // The next scan finds no rows. The earlier collection must still count 1, so a scan has to
    // build a new collection instead of emptying the old one, which callers may still hold.
    table.rows = {};
    helper.Interfaces();
    EXPECT_EQ(first->Count(), 1);
    EXPECT_EQ(keptInterface->OctetsReceived, 1500u);
}

TEST(InterfaceCollection, PositionsKeysAndTheCallersVariable) {
    CInterfaces all;
    auto objInterface = std::make_shared<CInterface>();
    objInterface->InterfaceIndex = 1;
    // The address is noted before Add, because Add takes the element over and leaves the caller's
    // variable null.
    const CInterface* first = objInterface.get();
    EXPECT_EQ(all.Add(objInterface).get(), first);
    EXPECT_EQ(objInterface, nullptr);

    auto second = std::make_shared<CInterface>();
    second->InterfaceIndex = 2;
    all.Add(second, L"WAN");
    auto third = std::make_shared<CInterface>();
    third->InterfaceIndex = 3;
    all.Add(third);

    EXPECT_EQ(all.Count(), 3);
    EXPECT_EQ(all.Item(1).get(), first);
    // Keys are matched without regard to case: the element was added as WAN.
    EXPECT_EQ(all.Item(L"wan")->InterfaceIndex, 2u);
    std::vector<DWORD> order;
    for (const auto& element : all.NewEnum())
        order.push_back(element->InterfaceIndex);
    EXPECT_EQ(order, (std::vector<DWORD>{1, 2, 3}));

    // Taking out WAN leaves the elements 1 and 3; taking out position 1 then moves 3 up to
    // position 1. Positions are not fixed to elements.
    all.Remove(L"WAN");
    all.Remove(1);
    ASSERT_EQ(all.Count(), 1);
    EXPECT_EQ(all.Item(1)->InterfaceIndex, 3u);
}

TEST(InterfaceCollection, NoSuchElementIsError5) {
    CInterfaces all;
    auto one = std::make_shared<CInterface>();
    all.Add(one, L"one");
    // Runs a step that must throw a RuntimeError with the given number. An exception of another
    // type is not caught here and fails the test by itself.
    const auto expectError = [](auto&& step, long number) {
        try {
            step();
            ADD_FAILURE() << "no error";
        } catch (const forms::RuntimeError& error) {
            EXPECT_EQ(error.Number(), number);
        }
    };
    // The collection holds one element, so 0 and 2 are the nearest positions outside its range on
    // either side.
    expectError([&] { all.Item(0); }, 5);
    expectError([&] { all.Item(2); }, 5);
    expectError([&] { all.Item(L"two"); }, 5);
    expectError([&] { all.Item(L""); }, 5);
    expectError([&] { all.Remove(-1); }, 5);
    auto again = std::make_shared<CInterface>();
    // A key already in use gives 457 rather than 5, and ONE clashes with one because case is
    // ignored.
    expectError([&] { all.Add(again, L"ONE"); }, 457);
    EXPECT_NE(again, nullptr) << "a refused element stays with the caller";
    EXPECT_EQ(all.Count(), 1);
}

// Goes to the real system, so it checks only how the answers fit together, not which interfaces
// exist.
TEST(SystemInterfaceTable, AnswersTheSizeAndThenATableThatFitsIt) {
    platform::SystemInterfaceTable table;
    ULONG size = 0;
    // Without a buffer the call can only report the size it needs, which comes back through size.
    const DWORD query = table.GetIfTable(nullptr, &size, FALSE);
    ASSERT_TRUE(query == ERROR_INSUFFICIENT_BUFFER || query == NO_ERROR) << query;
    ASSERT_GE(size, platform::kIfTableHeaderBytes);
    std::vector<BYTE> buffer(size);
    ASSERT_EQ(table.GetIfTable(buffer.data(), &size, FALSE), static_cast<DWORD>(NO_ERROR));
    DWORD count = 0;
    // Copying the count out avoids reading a DWORD through a byte pointer.
    std::memcpy(&count, buffer.data(), sizeof count);
    EXPECT_LE(platform::kIfTableHeaderBytes + count * sizeof(MIB_IFROW), buffer.size());
}

} // namespace
} // namespace tarvolin::test
