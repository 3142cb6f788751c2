/*
 * Answers GetIfTable from rows held in memory, with the size protocol of the system call, and
 * builds rows to fill it. A flag and a hook let a test make calls fail or change the table between
 * size query and fill.
 */
#include "platform/interface_table_double.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tarvolin::platform {

ULONG InterfaceTableDouble::TableBytes() const {
    return static_cast<ULONG>(kIfTableHeaderBytes + rows.size() * sizeof(MIB_IFROW));
}

DWORD InterfaceTableDouble::GetIfTable(BYTE* table, ULONG* size, BOOL) {
    ++calls;
    if (notSupported) return kIfTableNotSupported;
    if (!size) return ERROR_INVALID_PARAMETER;
    const ULONG needed = TableBytes();
    if (!table || *size < needed) {
        *size = needed;
        // The hook is emptied before it runs, so it fires once. If it adds a second row to one,
        // the caller returns with 864 bytes while 1724 are needed, and gets the too-small answer
        // again.
        if (betweenCalls) std::exchange(betweenCalls, nullptr)();
        return kIfTableBufferTooSmall;
    }
    const auto count = static_cast<DWORD>(rows.size());
    std::memcpy(table, &count, sizeof count);
    if (!rows.empty()) std::memcpy(table + kIfTableHeaderBytes, rows.data(), rows.size() * sizeof(MIB_IFROW));
    return NO_ERROR;
}

MIB_IFROW IfRow(std::string_view description, std::vector<BYTE> physicalAddress, DWORD inOctets, DWORD outOctets,
                DWORD index) {
    MIB_IFROW row{};
    row.dwIndex = index;
    row.dwInOctets = inOctets;
    row.dwOutOctets = outOctets;
    row.dwDescrLen = static_cast<DWORD>(std::min(description.size(), sizeof row.bDescr));
    std::memcpy(row.bDescr, description.data(), row.dwDescrLen);
    // The length is stored uncut while the copy stops at 8 bytes: a 10-byte address reports 10
    // with its first 8 present.
    row.dwPhysAddrLen = static_cast<DWORD>(physicalAddress.size());
    std::memcpy(row.bPhysAddr, physicalAddress.data(), std::min(physicalAddress.size(), sizeof row.bPhysAddr));
    return row;
}

MIB_IFROW LoopbackRow() {
    MIB_IFROW row = IfRow("MS TCP Loopback interface", {}, 0, 0, 1);
    row.dwType = 24; // software loopback
    row.dwMtu = 1520;
    row.dwInOctets = row.dwOutOctets = 5000; // counts, yet never the dialer's totals
    return row;
}

} // namespace tarvolin::platform
