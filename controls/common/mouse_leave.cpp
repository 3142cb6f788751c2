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

// The system's own: the window under the cursor as WindowFromPoint finds it, which is what the system
// watches; TME_QUERY tells what it holds.
class TheSystemsTracking final : public LeaveSystem {
public:
    bool CursorOver(HWND window) const override {
        POINT cursor{};
        return window && GetCursorPos(&cursor) && WindowFromPoint(cursor) == window;
    }
    bool Watches(HWND window, bool user32) const override {
        TrackFunction track = Resolve(user32);
        TRACKMOUSEEVENT query{sizeof(TRACKMOUSEEVENT), TME_QUERY, nullptr, 0};
        return track && track(&query) && (query.dwFlags & TME_LEAVE) && query.hwndTrack == window;
    }
    void Ask(HWND window, bool user32) const override {
        TrackFunction track = Resolve(user32);
        if (!track) throw forms::RuntimeError(453, L"Specified DLL function not found");
        TRACKMOUSEEVENT request{sizeof(TRACKMOUSEEVENT), TME_LEAVE, window, 0};
        track(&request);
    }
};

} // namespace

const LeaveSystem& SystemLeaveTracking() {
    static const TheSystemsTracking system;
    return system;
}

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
        // asked for a window the cursor is not over, the system answers at once or drops what it held
        if (system->CursorOver(hwnd)) system->Ask(hwnd, m_bUser32Tracks);
    } catch (...) {
        if (onFailure) onFailure(L"TrackMouseLeave", CaughtError());
    }
}

bool LeaveTracking::OnMouseMove(HWND own, const FailureReporter& onFailure) {
    if (!system->CursorOver(own)) return false; // captured, over another window or a child: no entry
    if (m_bMouseInside) {
        if (m_bCanTrackLeave && !system->Watches(own, m_bUser32Tracks)) TrackMouseLeave(own, onFailure);
        return false;
    }
    m_bMouseInside = true;
    TrackMouseLeave(own, onFailure);
    return true;
}

} // namespace tarvolin::controls
