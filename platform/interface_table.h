#pragma once

#include <windows.h>

#include <cstddef>

namespace tarvolin::platform {

// One row of IP Helper's interface table in its published layout (860 bytes, no pointers, so the same
// on both targets). The table is a 32-bit row count followed by the rows, row i at 4 + i * 860.
struct MIB_IFROW {
    WCHAR wszName[256];
    DWORD dwIndex;
    DWORD dwType;
    DWORD dwMtu;
    DWORD dwSpeed;
    DWORD dwPhysAddrLen;
    BYTE bPhysAddr[8];
    DWORD dwAdminStatus;
    DWORD dwOperStatus;
    DWORD dwLastChange;
    DWORD dwInOctets;
    DWORD dwInUcastPkts;
    DWORD dwInNUcastPkts;
    DWORD dwInDiscards;
    DWORD dwInErrors;
    DWORD dwInUnknownProtos;
    DWORD dwOutOctets;
    DWORD dwOutUcastPkts;
    DWORD dwOutNUcastPkts;
    DWORD dwOutDiscards;
    DWORD dwOutErrors;
    DWORD dwOutQLen;
    DWORD dwDescrLen;
    BYTE bDescr[256];
};
static_assert(sizeof(MIB_IFROW) == 860);

inline constexpr std::size_t kIfTableHeaderBytes = 4;

// GetIfTable's answers that the dialer tells apart.
inline constexpr DWORD kIfTableNotSupported = ERROR_NOT_SUPPORTED;         // 50
inline constexpr DWORD kIfTableBufferTooSmall = ERROR_INSUFFICIENT_BUFFER; // 122

// IP Helper's interface table, call for call: GetIfTable fills a byte buffer of *size bytes, or answers
// 122 with the size it needs in *size.
class InterfaceTable {
public:
    virtual ~InterfaceTable() = default;
    virtual DWORD GetIfTable(BYTE* table, ULONG* size, BOOL order) = 0;
};

// The system's table, through iphlpapi.dll.
class SystemInterfaceTable final : public InterfaceTable {
public:
    DWORD GetIfTable(BYTE* table, ULONG* size, BOOL order) override;
};

// The system's table until a test puts another in place.
InterfaceTable& CurrentInterfaceTable();
// Puts a table in place (nullptr: the system's again); answers the one it replaces.
InterfaceTable* SetInterfaceTable(InterfaceTable* table);

class ScopedInterfaceTable {
public:
    explicit ScopedInterfaceTable(InterfaceTable& table) : previous_(SetInterfaceTable(&table)) {}
    ~ScopedInterfaceTable() { SetInterfaceTable(previous_); }
    ScopedInterfaceTable(const ScopedInterfaceTable&) = delete;
    ScopedInterfaceTable& operator=(const ScopedInterfaceTable&) = delete;

private:
    InterfaceTable* previous_;
};

} // namespace tarvolin::platform
