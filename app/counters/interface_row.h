#pragma once

#include <string>

#include "app/counters/c_interface.h"
#include "platform/interface_table.h"

namespace tarvolin::app {

// The row's physical address as upper-case hexadecimal pairs joined by "-" (at most the field's 8 bytes).
std::wstring AdapterAddressOf(const platform::MIB_IFROW& row);
// The first dwDescrLen bytes of bDescr (at most the field), up to a NUL, from the system code page.
std::wstring DescriptionOf(const platform::MIB_IFROW& row);
// Every value the row supplies to an interface: the description, and the rest only for a row with a
// physical address.
void ReadRow(const platform::MIB_IFROW& row, CInterface& into);

} // namespace tarvolin::app
