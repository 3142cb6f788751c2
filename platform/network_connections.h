#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvolin::platform {

// The shell's network-connections folder (folder number 49, CSIDL_CONNECTIONS) as its automation object
// shows it: every network connection of the computer, dial-up and broadband entries and adapters alike.
class NetworkConnections {
public:
    virtual ~NetworkConnections() = default;
    // Asks the shell for the folder afresh and keeps what it gives; false when it gives none.
    virtual bool OpenFolder() = 0;
    // The Name of each item of the folder kept by the last OpenFolder, in the folder's order, read now;
    // none without a folder or when its items cannot all be read.
    virtual std::optional<std::vector<std::wstring>> ItemNames() = 0;
};

// Shell.Application (IShellDispatch), made at the first use and kept; Windows has the folder, Wine may not.
class ShellNetworkConnections final : public NetworkConnections {
public:
    ShellNetworkConnections();
    ~ShellNetworkConnections() override;
    ShellNetworkConnections(const ShellNetworkConnections&) = delete;
    ShellNetworkConnections& operator=(const ShellNetworkConnections&) = delete;

    bool OpenFolder() override;
    std::optional<std::vector<std::wstring>> ItemNames() override;

private:
    struct Com;
    std::unique_ptr<Com> com_;
};

// The folder for tests: there or not, its items readable or not, and its names as a function reads them at
// each look.
class NetworkConnectionsDouble final : public NetworkConnections {
public:
    bool folderAvailable = true;
    bool itemsReadable = true;
    std::function<std::vector<std::wstring>()> names;
    int opens = 0;

    bool OpenFolder() override {
        ++opens;
        open_ = folderAvailable;
        return open_;
    }
    std::optional<std::vector<std::wstring>> ItemNames() override {
        if (!open_ || !itemsReadable) return std::nullopt;
        return names ? names() : std::vector<std::wstring>{};
    }

private:
    bool open_ = false;
};

// The shell's folder until a test puts another in place.
NetworkConnections& CurrentNetworkConnections();
// Puts one in place (nullptr: the shell's again); answers the one it replaces.
NetworkConnections* SetNetworkConnections(NetworkConnections* connections);

class ScopedNetworkConnections {
public:
    explicit ScopedNetworkConnections(NetworkConnections& connections)
        : previous_(SetNetworkConnections(&connections)) {}
    ~ScopedNetworkConnections() { SetNetworkConnections(previous_); }
    ScopedNetworkConnections(const ScopedNetworkConnections&) = delete;
    ScopedNetworkConnections& operator=(const ScopedNetworkConnections&) = delete;

private:
    NetworkConnections* previous_;
};

} // namespace tarvolin::platform
