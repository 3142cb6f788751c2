/*
 * Keeps named strings in the machine-wide Run key through the registry's A calls, and holds the
 * pointer that decides which list callers reach. Write opens the key for setting values, creating
 * it if need be; Delete asks Read first and opens it for writing when there is something to
 * remove. The pointer starts at the registry's own list, and SetStartupValues swaps it.
 */
#include "platform/startup_values.h"

#include <utility>

#include "platform/handles.h"

namespace tarvolin::platform {

namespace {

constexpr char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

RegistryStartupValues g_registry;
StartupValues* g_current = &g_registry;

} // namespace

LSTATUS RegistryStartupValues::Write(std::string_view name, std::string_view data) {
    unique_hkey key;
    const LSTATUS opened =
        RegCreateKeyExA(HKEY_LOCAL_MACHINE, kRunKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, key.put(), nullptr);
    if (opened != ERROR_SUCCESS) {
        key.release();  // a failed call hands out no key
        return opened;
    }
    const std::string valueName(name);
    const std::string text(data); // zero-terminated, and the zero is part of the size
    // The size is in bytes and counts the zero: "a.exe" is stored as 5 + 1 = 6.
    return RegSetValueExA(key.get(), valueName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>(text.size() + 1));
}

LSTATUS RegistryStartupValues::Delete(std::string_view name) {
    // nothing to delete asks for no right to write: a user who may only read the key unticks without a fault
    if (!Read(name)) return ERROR_SUCCESS;
    unique_hkey key;
    const LSTATUS opened = RegOpenKeyExA(HKEY_LOCAL_MACHINE, kRunKey, 0, KEY_SET_VALUE, key.put());
    if (opened != ERROR_SUCCESS) {
        key.release();
        return opened;
    }
    const LSTATUS deleted = RegDeleteValueA(key.get(), std::string(name).c_str());
    // Another process may remove the value after Read saw it; it is gone either way, so that
    // counts as success.
    return deleted == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : deleted;
}

std::optional<std::string> RegistryStartupValues::Read(std::string_view name) {
    unique_hkey key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kRunKey, 0, KEY_QUERY_VALUE, key.put()) != ERROR_SUCCESS) {
        key.release();
        return std::nullopt;
    }
    const std::string valueName(name);
    for (int attempt = 0; attempt < 3; ++attempt) { // the value may grow between the two calls
        DWORD type = 0, size = 0;
        if (RegQueryValueExA(key.get(), valueName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
            return std::nullopt;
        // REG_EXPAND_SZ text comes back with its %names% unexpanded, since the query does not
        // expand them.
        if (type != REG_SZ && type != REG_EXPAND_SZ) return std::nullopt;
        std::string data(size, '\0');
        const LSTATUS read =
            RegQueryValueExA(key.get(), valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
        if (read == ERROR_MORE_DATA) continue;
        if (read != ERROR_SUCCESS) return std::nullopt;
        // The second call sets size to the bytes it copied, fewer than the buffer holds if the
        // value shrank in between.
        data.resize(size);
        // Stored strings may end in one zero, several or none; 6 bytes of "a.exe" come back as 5
        // characters.
        while (!data.empty() && data.back() == '\0')
            data.pop_back();
        return data;
    }
    return std::nullopt;
}

StartupValues& CurrentStartupValues() {
    return *g_current;
}

StartupValues* SetStartupValues(StartupValues* values) {
    return std::exchange(g_current, values ? values : &g_registry);
}

} // namespace tarvolin::platform
