#include "platform/interface_table.h"

#include <utility>

// iphlpapi's export, declared over a byte buffer: the table's length varies with its rows.
extern "C" __declspec(dllimport) DWORD WINAPI GetIfTable(BYTE* table, ULONG* size, BOOL order);

namespace tarvolin::platform {

namespace {

SystemInterfaceTable g_systemTable;
InterfaceTable* g_current = &g_systemTable;

} // namespace

DWORD SystemInterfaceTable::GetIfTable(BYTE* table, ULONG* size, BOOL order) {
    return ::GetIfTable(table, size, order);
}

InterfaceTable& CurrentInterfaceTable() {
    return *g_current;
}

InterfaceTable* SetInterfaceTable(InterfaceTable* table) {
    return std::exchange(g_current, table ? table : &g_systemTable);
}

} // namespace tarvolin::platform
