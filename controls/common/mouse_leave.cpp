#include "controls/common/mouse_leave.h"

#include <string>

#include "platform/handles.h"

namespace tarvolin::controls {

namespace {

using TrackFunction = BOOL(WINAPI*)(TRACKMOUSEEVENT*);

#ifndef _WIN64
static_assert(sizeof(TRACKMOUSEEVENT) == 16);
#endif

std::string Ascii(std::wstring_view text) {
    std::string narrow;
    for (wchar_t c : text)
        narrow.push_back(c < 0x80 ? static_cast<char>(c) : '?'); // export names are ASCII
    return narrow;
}

TrackFunction Export(HMODULE module, const char* name) {
    // through void(*)(): the one cast between function types that says "any function"
    if (!module) return nullptr;
    return reinterpret_cast<TrackFunction>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

TrackFunction Resolve(bool user32) {
    if (user32) {
        static const TrackFunction track = Export(GetModuleHandleW(L"user32"), "TrackMouseEvent");
        return track;
    }
    // comctl32 stays loaded once asked for: the program calls into it from then on
    static const TrackFunction track = Export(LoadLibraryW(L"comctl32"), "_TrackMouseEvent");
    return track;
}

} // namespace

bool IsFunctionExported(std::wstring_view function, std::wstring_view module, const FailureReporter& onFailure) {
    try {
        const std::wstring moduleName(module);
        const std::string functionName = Ascii(function);
        if (HMODULE loaded = GetModuleHandleW(moduleName.c_str()))
            return GetProcAddress(loaded, functionName.c_str()) != nullptr;
        platform::unique_hmodule probe(LoadLibraryW(moduleName.c_str()));
        return probe && GetProcAddress(probe.get(), functionName.c_str()) != nullptr;
    } catch (...) {
        if (onFailure) onFailure(L"IsFunctionExported", CaughtError());
        return false;
    }
}

void LeaveTracking::Detect(const FailureReporter& onFailure) {
    m_bCanTrackLeave = true;
    m_bUser32Tracks = IsFunctionExported(L"TrackMouseEvent", L"User32", onFailure);
    if (!m_bUser32Tracks && !IsFunctionExported(L"_TrackMouseEvent", L"Comctl32", onFailure)) m_bCanTrackLeave = false;
}

void LeaveTracking::TrackMouseLeave(HWND hwnd, const FailureReporter& onFailure) const {
    if (!m_bCanTrackLeave) return;
    try {
        TrackFunction track = Resolve(m_bUser32Tracks);
        if (!track) throw forms::RuntimeError(453, L"Specified DLL function not found");
        TRACKMOUSEEVENT request{sizeof(TRACKMOUSEEVENT), TME_LEAVE, hwnd, 0};
        track(&request);
    } catch (...) {
        if (onFailure) onFailure(L"TrackMouseLeave", CaughtError());
    }
}

} // namespace tarvolin::controls
