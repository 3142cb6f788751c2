/*
 * Converts one raw table row into a CInterface. Lengths the row declares are cut to the size of
 * their fields before any byte is read, and texts end at the first NUL. A row with a nonzero
 * address length always gets a nonempty AdapterAddress, and the display tick relies on this to
 * pick the same row as CIpHelper's totals.
 */
#include "app/counters/interface_row.h"

#include <algorithm>
#include <string_view>

#include "platform/system_code_page.h"

namespace tarvolin::app {

std::wstring AdapterAddressOf(const platform::MIB_IFROW& row) {
    constexpr wchar_t kHex[] = L"0123456789ABCDEF";
    const DWORD length = std::min<DWORD>(row.dwPhysAddrLen, sizeof row.bPhysAddr);
    std::wstring text;
    for (DWORD i = 0; i < length; ++i) {
        // The separator goes before each pair but the first, so one byte gives no dash and none
        // trails.
        if (i) text += L'-';
        // The high four bits come first: 0x4F gives 4, then 15, which is "4F".
        text += kHex[row.bPhysAddr[i] >> 4];
        text += kHex[row.bPhysAddr[i] & 0xF];
    }
    return text;
}

std::wstring DescriptionOf(const platform::MIB_IFROW& row) {
    const DWORD length = std::min<DWORD>(row.dwDescrLen, sizeof row.bDescr);
    // The view carries its length because bDescr may be filled without a closing NUL; the cut
    // below then keeps all of it.
    std::string_view bytes(reinterpret_cast<const char*>(row.bDescr), length);
    // no trail byte of the code page is 0, so cutting before decoding keeps whole characters
    bytes = bytes.substr(0, bytes.find('\0'));
    return platform::FromSystemCodePage(bytes);
}

void ReadRow(const platform::MIB_IFROW& row, CInterface& into) {
    into.InterfaceDescription = DescriptionOf(row);
    // The remaining fields keep what into already held, so the caller passes a new object to get
    // zeros and an empty address.
    if (row.dwPhysAddrLen == 0) return;
    into.AdapterAddress = AdapterAddressOf(row);
    into.OutputQueueLength = row.dwOutQLen;
    into.OutgoingErrors = row.dwOutErrors;
    into.DiscardedOutgoingPackets = row.dwOutDiscards;
    into.NonunicastPacketsSent = row.dwOutNUcastPkts;
    into.UnicastPacketsSent = row.dwOutUcastPkts;
    into.OctetsSent = row.dwOutOctets;
    into.UnknownProtocolPackets = row.dwInUnknownProtos;
    into.IncomingErrors = row.dwInErrors;
    into.DiscardedIncomingPackets = row.dwInDiscards;
    into.NonunicastPacketsReceived = row.dwInNUcastPkts;
    into.MaximumTransmissionUnit = row.dwMtu;
    into.UnicastPacketsReceived = row.dwInUcastPkts;
    into.OctetsReceived = row.dwInOctets;
    into.OperationalStatus = row.dwOperStatus;
    into.AdminStatus = row.dwAdminStatus;
    into.Speed = row.dwSpeed;
    into.InterfaceType = row.dwType;
    into.InterfaceIndex = row.dwIndex;
    // The view spans the whole array, so a name without a NUL is taken in full and nothing behind
    // it is read.
    const std::wstring_view name(row.wszName, std::size(row.wszName));
    into.InterfaceName = std::wstring(name.substr(0, name.find(L'\0')));
}

} // namespace tarvolin::app
