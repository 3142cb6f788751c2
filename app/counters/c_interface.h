#pragma once

#include <windows.h>

#include <string>

namespace tarvolin::app {

// The values of one row of the interface table; plain stored values, nothing more. A new one holds
// empty texts, zeros and the zero date.
struct CInterface {
    std::wstring InterfaceDescription;
    DWORD OutputQueueLength = 0;
    DWORD OutgoingErrors = 0;
    DWORD DiscardedOutgoingPackets = 0;
    DWORD NonunicastPacketsSent = 0;
    DWORD UnicastPacketsSent = 0;
    DWORD OctetsSent = 0;
    DWORD UnknownProtocolPackets = 0;
    DWORD IncomingErrors = 0;
    DWORD DiscardedIncomingPackets = 0;
    DWORD NonunicastPacketsReceived = 0;
    DWORD MaximumTransmissionUnit = 0;
    DWORD UnicastPacketsReceived = 0;
    DWORD OctetsReceived = 0;
    double LastChange = 0; // an OLE date; the scan leaves it at the zero date
    DWORD OperationalStatus = 0;
    DWORD AdminStatus = 0;
    std::wstring AdapterAddress; // "00-0C-29-4F-8A-1E"; empty for a row without a physical address
    DWORD Speed = 0;
    DWORD InterfaceType = 0;
    DWORD InterfaceIndex = 0;
    std::wstring InterfaceName;
};

} // namespace tarvolin::app
