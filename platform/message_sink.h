#pragma once

#include <windows.h>

#include <string_view>

namespace tarvolin::platform {

// The system message boxes the dialer shows: text, caption and MessageBoxW's flags (MB_ICONWARNING, ...),
// answering its result (IDOK, ...), or 0 for a box that opens later, once a menu or a drag beneath the caller
// has ended (platform/open_when_clear.h). App code reaches them through CurrentMessageSink(), so tests can see
// what would have been shown.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual int Show(std::wstring_view text, std::wstring_view caption, UINT flags) = 0;
};

// The real boxes, modal to every window of the thread as the run time's message boxes are.
class SystemMessageSink final : public MessageSink {
public:
    int Show(std::wstring_view text, std::wstring_view caption, UINT flags) override;
};

// The system's boxes until the start-up or a test puts another sink in place.
MessageSink& CurrentMessageSink();
// Puts a sink in place (nullptr: the system's again); answers the one it replaces.
MessageSink* SetMessageSink(MessageSink* sink);

// A sink in place for a scope; the one before comes back at its end.
class ScopedMessageSink {
public:
    explicit ScopedMessageSink(MessageSink& sink) : previous_(SetMessageSink(&sink)) {}
    ~ScopedMessageSink() { SetMessageSink(previous_); }
    ScopedMessageSink(const ScopedMessageSink&) = delete;
    ScopedMessageSink& operator=(const ScopedMessageSink&) = delete;

private:
    MessageSink* previous_;
};

} // namespace tarvolin::platform
