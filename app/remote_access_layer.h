#pragma once

// The dialer's Remote Access layer: ModConnect.

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/single_box.h"
#include "platform/remote_access.h"

namespace tarvolin::app {

// A combo box that ListPhonebookEntries fills with entry names.
class EntryNameList {
public:
    virtual ~EntryNameList() = default;
    virtual void Clear() = 0;
    virtual void AddItem(const std::wstring& text) = 0;
    virtual int ListCount() const = 0;
    virtual void SetListIndex(int index) = 0;
};

// The main window's controls that follow the phone book: ComName2's text, ComDelete and ComDelAll.
class PhonebookControls {
public:
    virtual ~PhonebookControls() = default;
    virtual void SetComName2Text(const std::wstring& text) = 0;
    virtual void SetDeleteButtonsEnabled(bool enabled) = 0;
};

// The program's one road to the Remote Access Service: the ANSI interface on the default phone book, with
// fixed-size records and 256-element enumeration buffers.
class ModConnect {
public:
    static constexpr DWORD kBufferElements = 256;
    // HangUpAll waits at most this many pauses of kHangUpPauseMs, about three seconds, for the lines to close.
    static constexpr int kHangUpPauses = 60;
    static constexpr DWORD kHangUpPauseMs = 50;

    // pause is how HangUpAll waits between two looks at a closing line.
    explicit ModConnect(platform::RemoteAccess& service, std::function<void(DWORD)> pause = &::Sleep);

    // The RAS result of the dial: 0 when the line came up, and 0 without a dial when a connection exists.
    DWORD DialEntry(const std::wstring& entryName, const std::wstring& phoneNumber, const std::wstring& callbackNumber,
                    const std::wstring& userName, const std::wstring& password, const std::wstring& domain);
    int CountConnections();
    // Hangs up every connection and waits until the service has closed each of them.
    void HangUpAll();
    // Reads the line: its first connection is up. A reading that succeeds is kept for the next call below.
    bool IsConnected();
    // The monitor reads the line five times a second; the once-a-second display takes the last of those
    // readings instead of reading again, unless it took that one already or a dial or hang-up came after it.
    bool IsConnectedByLastReading();
    bool CreatePppoeEntry(const std::wstring& deviceType, const std::wstring& entryName, const std::wstring& userName,
                          const std::wstring& password);
    static std::wstring GetSpecialFolder(int csidl);
    void ListPhonebookEntries(EntryNameList& combo, PhonebookControls& controls);

    // The default phone book's entry names in the service's order, at most 256; none when it cannot be read.
    std::optional<std::vector<std::wstring>> ReadPhonebookEntryNames();
    // The first connection's time up, in milliseconds, for ModMain's GetConnectedTime; none on failure.
    std::optional<DWORD> FirstConnectionDurationMs();

private:
    std::optional<std::vector<platform::HRASCONN>> ActiveConnections();
    bool StillKnown(platform::HRASCONN connection);

    platform::RemoteAccess& service_;
    std::function<void(DWORD)> pause_;
    platform::HRASCONN DialHandle = nullptr;
    bool listErrorTold_ = false; // "ERROR" is told once until a read succeeds again
    SingleBox listErrorBox_;
    std::optional<bool> lastReading_;
};

} // namespace tarvolin::app
