#include "controls/common/hook_hub.h"

#include <vector>

namespace tarvolin::controls {

namespace {

std::size_t liveHubs = 0;

LPCWSTR HubProperty() {
    static const ATOM atom = GlobalAddAtomW(L"Tarvolin.HookHub");
    return MAKEINTATOM(atom);
}

} // namespace

// One per hooked window: a single window procedure in front of the window's own, which calls the owners'
// before-calls newest first, then the window's procedure, then the after-calls oldest first.
class HookHub {
public:
    static HookHub* Of(HWND hwnd) { return static_cast<HookHub*>(GetPropW(hwnd, HubProperty())); }

    static HookHub* Install(HWND hwnd, DWORD& error) {
        auto hub = std::make_unique<HookHub>(hwnd);
        hub->entries_.reserve(4);
        if (!SetPropW(hwnd, HubProperty(), hub.get())) {
            error = GetLastError();
            return nullptr;
        }
        hub->original_ = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
        SetLastError(0);
        if (!SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)) &&
            (error = GetLastError()) != 0) {
            RemovePropW(hwnd, HubProperty());
            return nullptr;
        }
        return hub.release();
    }

    explicit HookHub(HWND hwnd) : hwnd_(hwnd) { ++liveHubs; }
    ~HookHub() { --liveHubs; }
    HookHub(const HookHub&) = delete;
    HookHub& operator=(const HookHub&) = delete;

    bool Accepts() const { return !windowGone_; }

    void Add(const std::shared_ptr<HookEntry>& entry) {
        entries_.push_back(entry);
        entry->hub = this;
    }

    void Remove(HookEntry& entry) noexcept {
        entry.before.Clear();
        entry.after.Clear();
        entry.removed = true;
        if (depth_ == 0) Settle();
    }

    // Settles a hub that has no entry after a failed first attach.
    void Abandon() noexcept {
        if (depth_ == 0) Settle();
    }

private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        HookHub* hub = Of(hwnd);
        if (!hub) return DefWindowProcW(hwnd, message, wParam, lParam); // the property outlives the procedure
        return hub->Dispatch(message, wParam, lParam);
    }

    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam) noexcept {
        ++depth_;
        // Entries added by a callback join from the next message on; none leaves while depth_ > 0.
        const std::size_t count = entries_.size();
        std::size_t afterFrom = 0;
        bool handled = false;
        LRESULT result = 0;
        for (std::size_t i = count; i-- > 0;) {
            HookEntry& entry = *entries_[i];
            if (!entry.before.Lists(message)) continue;
            bool entryHandled = false;
            LRESULT entryReturn = 0;
            Call(entry, true, entryHandled, entryReturn, message, wParam, lParam);
            if (entryHandled) {
                // older owners and the window's procedure are skipped; the newer owners' after-calls still run
                handled = true;
                result = entryReturn;
                afterFrom = i + 1;
                break;
            }
        }
        if (!handled) result = CallWindowProcW(original_, hwnd_, message, wParam, lParam);
        for (std::size_t i = afterFrom; i < count; ++i) {
            HookEntry& entry = *entries_[i];
            if (!entry.after.Lists(message)) continue;
            bool entryHandled = false;
            Call(entry, false, entryHandled, result, message, wParam, lParam);
        }
        if (message == WM_NCDESTROY) LeaveWindow();
        if (--depth_ == 0) Settle(); // may delete this
        return result;
    }

    // An owner's failure goes no further than its callback: the message goes on as if it had returned.
    void Call(HookEntry& entry, bool before, bool& handled, LRESULT& result, UINT message, WPARAM wParam,
              LPARAM lParam) noexcept {
        try {
            entry.owner->zHook_Proc(before, handled, result, hwnd_, message, wParam, lParam);
        } catch (...) {
        }
    }

    bool OwnsProcedure() const {
        return GetWindowLongPtrW(hwnd_, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&Procedure);
    }

    void LeaveWindow() noexcept {
        if (OwnsProcedure()) SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
        RemovePropW(hwnd_, HubProperty()); // a window's properties go before it does
        windowGone_ = true;
    }

    // Runs with no message in progress: takes out removed entries and leaves a window that no entry needs.
    void Settle() noexcept {
        if (windowGone_) {
            for (auto& entry : entries_)
                entry->hub = nullptr;
            delete this;
            return;
        }
        std::erase_if(entries_, [](const std::shared_ptr<HookEntry>& entry) {
            if (!entry->removed) return false;
            entry->hub = nullptr;
            return true;
        });
        if (!entries_.empty()) return;
        // With another subclass in front of the hub, the hub stays as a pass-through until the window goes.
        if (!OwnsProcedure()) return;
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
        RemovePropW(hwnd_, HubProperty());
        delete this;
    }

    HWND hwnd_;
    WNDPROC original_ = nullptr;
    std::vector<std::shared_ptr<HookEntry>> entries_;
    int depth_ = 0;
    bool windowGone_ = false;
};

bool AttachHookEntry(HWND hwnd, const std::shared_ptr<HookEntry>& entry, DWORD& error) {
    HookHub* hub = HookHub::Of(hwnd);
    if (hub && !hub->Accepts()) {
        error = ERROR_INVALID_WINDOW_HANDLE;
        return false;
    }
    const bool fresh = !hub;
    if (fresh && !(hub = HookHub::Install(hwnd, error))) return false;
    try {
        hub->Add(entry);
    } catch (...) {
        if (fresh) hub->Abandon();
        throw;
    }
    return true;
}

void DetachHookEntry(HookEntry& entry) noexcept {
    if (entry.hub) entry.hub->Remove(entry);
}

std::size_t LiveHookHubs() noexcept {
    return liveHubs;
}

} // namespace tarvolin::controls
