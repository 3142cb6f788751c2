/*
 * Runs the simulated line: a phone book, a list of connections and a clock that the owner moves by
 * setting now. Dial adds a connection, HangUp removes it or starts its closing, and Settle later
 * drops what is due. Settle has to run before the other calls, since they take the lists as they
 * find them. Calls that alter the state set changed, and nothing here resets it.
 */
#include "platform/simulated_line.h"

#include <algorithm>

namespace tarvolin::platform {

LineEntry* LineState::FindEntry(const std::string& name) {
    // The pointer returned points into the vector, so it holds only until entries are added or
    // removed.
    auto it = std::find_if(entries.begin(), entries.end(), [&](const LineEntry& e) { return e.name == name; });
    return it == entries.end() ? nullptr : &*it;
}

LineConnection* LineState::FindConnection(std::uint32_t handle) {
    // Handle 0 stands for no connection and matches nothing, even a record still holding its
    // default handle of 0.
    auto it = std::find_if(connections.begin(), connections.end(),
                           [&](const LineConnection& c) { return handle && c.handle == handle; });
    return it == connections.end() ? nullptr : &*it;
}

void SimulatedLine::Settle() {
    auto gone = [&](const LineConnection& c) {
        // A line that is up goes only on a requested drop and a closing one once its time has
        // come; a failed dial's record stays until it is hung up.
        if (c.state == LineConnectionState::Up) return state.dropNow;
        return c.state == LineConnectionState::Closing && c.closesAt <= now;
    };
    auto end = std::remove_if(state.connections.begin(), state.connections.end(), gone);
    // A drop request counts as a change even with no line up, because clearing the flag below
    // alters the state as well.
    if (end != state.connections.end() || state.dropNow) changed = true;
    state.connections.erase(end, state.connections.end());
    state.dropNow = false;
}

std::vector<const LineConnection*> SimulatedLine::Listed() const {
    std::vector<const LineConnection*> listed;
    for (const auto& c : state.connections)
        if (c.state != LineConnectionState::Failed) listed.push_back(&c);
    return listed;
}

std::uint32_t SimulatedLine::NewHandle() {
    changed = true;
    // After the highest 32-bit value the counter wraps to 0, which would read as no handle, so
    // numbering starts again at 1.
    if (state.nextHandle == 0) state.nextHandle = 1;
    return state.nextHandle++;
}

DWORD SimulatedLine::Dial(const std::string& entry, std::uint32_t& handle) {
    ++state.dials;
    changed = true;
    DWORD result = state.dialResult;
    // A missing entry or one already in use overrides the configured answer; a failed record of
    // the same entry doesn't block a new dial.
    if (!state.FindEntry(entry)) {
        result = LineAnswer::CannotFindPhonebookEntry;
    } else if (std::any_of(state.connections.begin(), state.connections.end(), [&](const LineConnection& c) {
                   return c.entry == entry && c.state != LineConnectionState::Failed;
               })) {
        result = LineAnswer::PortAlreadyOpen;
    }
    LineConnection line;
    line.handle = NewHandle();
    line.entry = entry;
    line.since = now;
    line.state = result == 0 ? LineConnectionState::Up : LineConnectionState::Failed;
    line.error = result;
    state.connections.push_back(line);
    handle = line.handle;
    return result;
}

DWORD SimulatedLine::HangUp(std::uint32_t handle) {
    LineConnection* line = state.FindConnection(handle);
    if (!line) return ERROR_INVALID_HANDLE;
    // A second hang-up succeeds without moving closesAt, so repeating it can't keep the line
    // listed longer.
    if (line->state == LineConnectionState::Closing) return 0;
    changed = true;
    if (line->state == LineConnectionState::Up && state.lingerMs > 0) {
        line->state = LineConnectionState::Closing;
        // Hung up at 1000 with a linger of 500, the line closes at 1500, and the first Settle with
        // now at 1500 or later removes it.
        line->closesAt = now + state.lingerMs;
        return 0;
    }
    // Failed dials, and lines up when no linger is set, go at once; the pointer's offset from
    // data() gives the index to erase.
    state.connections.erase(state.connections.begin() + (line - state.connections.data()));
    return 0;
}

void SimulatedLine::StoreEntry(const std::string& name, const EntryProperties& properties) {
    changed = true;
    LineEntry* stored = state.FindEntry(name);
    if (!stored) {
        state.entries.push_back(LineEntry{name, {}, false, {}});
        // Taken after push_back, which may move the whole vector.
        stored = &state.entries.back();
    }
    // An existing entry keeps its place and its credentials; only the properties are replaced.
    stored->properties = properties;
}

DWORD SimulatedLine::StoreCredentials(const std::string& name, const EntryCredentials* credentials) {
    LineEntry* stored = state.FindEntry(name);
    if (!stored) return LineAnswer::CannotFindPhonebookEntry;
    changed = true;
    stored->hasCredentials = credentials != nullptr;
    stored->credentials = credentials ? *credentials : EntryCredentials{};
    return 0;
}

} // namespace tarvolin::platform
