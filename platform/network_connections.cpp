#include "platform/network_connections.h"

#include <windows.h>
#include <shldisp.h>

#include <utility>

namespace tarvolin::platform {
namespace {

// Shell.Application and IShellDispatch by their published identities: the library of every
// identity would add 40 KB to the program for these two.
constexpr GUID kShellClass = {0x13709620, 0xC279, 0x11CE, {0xA4, 0x9E, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
constexpr GUID kShellDispatch = {0xD8F015C0, 0xC278, 0x11CE, {0xA4, 0x9E, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

constexpr int kConnectionsFolder = 49; // CSIDL_CONNECTIONS

struct Releaser {
    void operator()(IUnknown* object) const { object->Release(); }
};
template <class Interface> using ComOwner = std::unique_ptr<Interface, Releaser>;

// The BSTR a property getter hands over, freed at the end of the scope.
class OwnedBstr {
public:
    OwnedBstr() = default;
    ~OwnedBstr() { SysFreeString(text_); }
    OwnedBstr(const OwnedBstr&) = delete;
    OwnedBstr& operator=(const OwnedBstr&) = delete;
    BSTR* put() { return &text_; }
    std::wstring str() const { return text_ ? std::wstring(text_, SysStringLen(text_)) : std::wstring(); }

private:
    BSTR text_ = nullptr;
};

VARIANT IntegerVariant(LONG value) {
    VARIANT variant;
    VariantInit(&variant);
    variant.vt = VT_I4;
    variant.lVal = value;
    return variant;
}

ShellNetworkConnections g_shellConnections;
NetworkConnections* g_current = &g_shellConnections;

} // namespace

struct ShellNetworkConnections::Com {
    bool initialised = false; // this object's CoInitializeEx, to be balanced
    ComOwner<IShellDispatch> shell;
    ComOwner<Folder> folder;

    ~Com() {
        folder.reset();
        shell.reset();
        if (initialised) CoUninitialize();
    }
};

ShellNetworkConnections::ShellNetworkConnections() = default;
ShellNetworkConnections::~ShellNetworkConnections() = default;

bool ShellNetworkConnections::OpenFolder() {
    if (!com_) {
        com_ = std::make_unique<Com>();
        const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        com_->initialised = SUCCEEDED(init); // S_FALSE too: the thread had it already, and counts once more
        IShellDispatch* shell = nullptr;
        if (SUCCEEDED(CoCreateInstance(kShellClass, nullptr, CLSCTX_INPROC_SERVER, kShellDispatch,
                                       reinterpret_cast<void**>(&shell))))
            com_->shell.reset(shell);
    }
    com_->folder.reset();
    if (!com_->shell) return false;
    Folder* folder = nullptr;
    // NameSpace answers S_FALSE and no folder when the shell does not know the folder
    if (com_->shell->NameSpace(IntegerVariant(kConnectionsFolder), &folder) == S_OK && folder)
        com_->folder.reset(folder);
    return com_->folder != nullptr;
}

std::optional<std::vector<std::wstring>> ShellNetworkConnections::ItemNames() {
    if (!com_ || !com_->folder) return std::nullopt;
    // a list with a name missing is no reading: the name left out may be the one looked for
    FolderItems* rawItems = nullptr;
    if (FAILED(com_->folder->Items(&rawItems)) || !rawItems) return std::nullopt;
    ComOwner<FolderItems> items(rawItems);
    long count = 0;
    if (FAILED(items->get_Count(&count))) return std::nullopt;
    std::vector<std::wstring> names;
    for (long i = 0; i < count; ++i) {
        FolderItem* rawItem = nullptr;
        if (FAILED(items->Item(IntegerVariant(i), &rawItem)) || !rawItem) return std::nullopt;
        ComOwner<FolderItem> item(rawItem);
        OwnedBstr name;
        if (FAILED(item->get_Name(name.put()))) return std::nullopt;
        names.push_back(name.str());
    }
    return names;
}

NetworkConnections& CurrentNetworkConnections() {
    return *g_current;
}

NetworkConnections* SetNetworkConnections(NetworkConnections* connections) {
    return std::exchange(g_current, connections ? connections : &g_shellConnections);
}

} // namespace tarvolin::platform
