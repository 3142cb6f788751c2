#pragma once

#include <windows.h>

#include <memory>

#include "app/counters/c_interfaces.h"
#include "app/single_box.h"

namespace tarvolin::app {

// Reads the interface table (platform::CurrentInterfaceTable) and keeps the byte counters of one
// interface: the last row, in table order, that has a physical address. Rows without one (loopback)
// never supply them, and no two rows are summed.
class CIpHelper {
public:
    // A new scan at every read: a new collection, one element per row in table order, and new totals.
    std::shared_ptr<CInterfaces> Interfaces();
    // Takes the collection as the held one; no scan, the totals stay.
    void SetInterfaces(std::shared_ptr<CInterfaces> interfaces) { interfaces_ = std::move(interfaces); }

    // dwInOctets and dwOutOctets of the chosen row at the last scan; 0 before any and when no row has an address.
    DWORD BytesReceived() const { return bytesReceived_; }
    DWORD BytesSent() const { return bytesSent_; }

private:
    void LoadInterfaces(CInterfaces& into);

    std::shared_ptr<CInterfaces> interfaces_;
    DWORD bytesReceived_ = 0;
    DWORD bytesSent_ = 0;
    // the box of a system without the table runs a message loop, in which the next tick scans again
    SingleBox notSupportedBox_;
};

} // namespace tarvolin::app
