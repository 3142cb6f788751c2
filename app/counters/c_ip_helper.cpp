/*
 * Scans the interface table in two calls, one for the size and one for the data, and turns each
 * row into a CInterface appended in table order. The byte totals are taken in the same pass, so
 * they belong to the collection just filled. A scan that fails leaves an empty collection and zero
 * totals.
 */
#include "app/counters/c_ip_helper.h"

#include <cstring>
#include <vector>

#include "app/counters/interface_row.h"
#include "forms/app.h"
#include "platform/interface_table.h"
#include "platform/message_sink.h"

namespace tarvolin::app {

std::shared_ptr<CInterfaces> CIpHelper::Interfaces() {
    interfaces_ = std::make_shared<CInterfaces>();
    LoadInterfaces(*interfaces_);
    return interfaces_;
}

void CIpHelper::LoadInterfaces(CInterfaces& into) {
    // Cleared first, so that every early return below leaves zeros, not the previous scan's
    // totals.
    bytesReceived_ = 0;
    bytesSent_ = 0;
    platform::InterfaceTable& table = platform::CurrentInterfaceTable();

    ULONG size = 0;
    if (table.GetIfTable(nullptr, &size, FALSE) == platform::kIfTableNotSupported) {
        notSupportedBox_.Open([] {
            platform::CurrentMessageSink().Show(L"IP HlpAPI is not supported by your system.", forms::App::Title(),
                                                MB_OK);
        });
        // The box's message loop can run another scan that replaces interfaces_, so into must not
        // be used after it.
        return;
    }
    // A size still 0 ends at the header check, without a second call.
    std::vector<BYTE> buffer(size);
    if (buffer.size() < platform::kIfTableHeaderBytes || table.GetIfTable(buffer.data(), &size, FALSE) != NO_ERROR)
        return;

    DWORD count = 0;
    std::memcpy(&count, buffer.data(), sizeof count);
    // never read past what the buffer holds, whatever the count says
    const std::size_t fits = (buffer.size() - platform::kIfTableHeaderBytes) / sizeof(platform::MIB_IFROW);
    if (count > fits) count = static_cast<DWORD>(fits);

    for (DWORD i = 0; i < count; ++i) {
        platform::MIB_IFROW row;
        // Copied out because a row inside the byte buffer need not be aligned for its type.
        std::memcpy(&row, buffer.data() + platform::kIfTableHeaderBytes + i * sizeof row, sizeof row);
        auto objInterface = std::make_shared<CInterface>();
        ReadRow(row, *objInterface);
        if (row.dwPhysAddrLen > 0) {
            bytesReceived_ = row.dwInOctets;
            bytesSent_ = row.dwOutOctets;
        }
        into.Add(objInterface);
    }
}

} // namespace tarvolin::app
