#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/interface_table.h"

namespace tarvolin::platform {

// The interface table in process for unit tests: the rows it answers, the system's size protocol, and
// the faults a scan must survive.
class InterfaceTableDouble final : public InterfaceTable {
public:
    std::vector<MIB_IFROW> rows;
    bool notSupported = false;          // every call answers 50
    std::function<void()> betweenCalls; // runs after a size query, before the fill (the table may grow)
    int calls = 0;

    DWORD GetIfTable(BYTE* table, ULONG* size, BOOL order) override;

    // The bytes the table needs for its rows.
    ULONG TableBytes() const;
};

// Rows as tests build them: a description in the system code page, a physical address of any length.
MIB_IFROW IfRow(std::string_view description, std::vector<BYTE> physicalAddress, DWORD inOctets = 0,
                DWORD outOctets = 0, DWORD index = 1);
// The loopback interface: a description and no physical address.
MIB_IFROW LoopbackRow();

} // namespace tarvolin::platform
