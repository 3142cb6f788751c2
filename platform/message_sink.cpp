#include "platform/message_sink.h"

#include <string>
#include <utility>

namespace tarvolin::platform {

namespace {

SystemMessageSink g_systemSink;
MessageSink* g_current = &g_systemSink;

} // namespace

int SystemMessageSink::Show(std::wstring_view text, std::wstring_view caption, UINT flags) {
    const std::wstring textZ(text), captionZ(caption);
    // no owner and task-modal: the whole program waits for the box, whichever window is up or hidden
    if (!(flags & (MB_SYSTEMMODAL | MB_TASKMODAL))) flags |= MB_TASKMODAL;
    return MessageBoxW(nullptr, textZ.c_str(), captionZ.c_str(), flags);
}

MessageSink& CurrentMessageSink() {
    return *g_current;
}

MessageSink* SetMessageSink(MessageSink* sink) {
    return std::exchange(g_current, sink ? sink : &g_systemSink);
}

} // namespace tarvolin::platform
