// Accelerator tables: loaded from resources or made from the program's memory, and given to frames.
#include <map>

#include "os2/pm_accelerators.h"
#include "platform/core/guest_memory.h"
#include "platform/window/classes.h"
#include "platform/window/resources.h"

namespace pm {
namespace {

// Keeps accelerator tables in one map under numeric handles, and lets a frame refer to a table by
// its handle. Loading and creating both collect the entries first and register them through
// AddTable only once they were read. The calls that touch the map or a window do so under the
// window lock, and a frame's handle is checked against the map before it is set.
constexpr USHORT LargestTable = 0x2000;

std::map<LHANDLE, std::vector<ACCEL>>& Tables() {
    static auto& tables = *new std::map<LHANDLE, std::vector<ACCEL>>;
    return tables;
}

// Raised before each use and not lowered on deletion, so a destroyed table's handle is not soon
// given to another.
LHANDLE lastTable = 0x00A00000;

LHANDLE AddTable(std::vector<ACCEL> entries) {
    Tables()[++lastTable] = std::move(entries);
    return lastTable;
}

} // namespace

// The map keeps its entries in place, so the pointer survives the adding of other tables but not
// the destruction of this one.
const std::vector<ACCEL>* FindAccelTable(LHANDLE table) {
    const auto found = Tables().find(table);
    return found == Tables().end() ? nullptr : &found->second;
}

LHANDLE LoadAccelTable(HMODULE module, ULONG id) {
    std::optional<Resource> table = LoadResource(module, RT_ACCELTABLE, id);
    if (!table)
        return 0;
    std::vector<ACCEL> entries(table->Read<ACCELTABLE>(offsetof(ACCELTABLE, aaccel)).cAccel);
    for (ACCEL& entry : entries)
        entry = table->Read<ACCEL>();
    return table->IsSound() ? AddTable(std::move(entries)) : 0;
}

} // namespace pm

using namespace pm;

HACCEL WinLoadAccelTable(HAB, HMODULE module, ULONG id) {
    const Locked locked;
    return LoadAccelTable(module, id);
}

HACCEL WinCreateAccelTable(HAB, const ACCELTABLE* table) {
    const char* bytes = reinterpret_cast<const char*>(table);
    USHORT count;
    // The count comes from the program, so it is bounded before it sizes the allocation.
    if (!ReadGuest(&count, bytes + offsetof(ACCELTABLE, cAccel), sizeof count) ||
        count > LargestTable)
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    std::vector<ACCEL> entries(count);
    if (count &&
        !ReadGuest(entries.data(), bytes + offsetof(ACCELTABLE, aaccel), count * sizeof(ACCEL)))
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    const Locked locked;
    return AddTable(std::move(entries));
}

// A table that a frame still uses stays until the frame lets it go.
BOOL WinDestroyAccelTable(HACCEL table) {
    const Locked locked;
    if (!Tables().contains(table))
        return Fail(PMERR_INVALID_HACCEL);
    if (FirstWindowWhere([&](const Window& window) { return window.accelTable == table; }))
        return Fail(PMERR_INVALID_HACCEL);
    Tables().erase(table);
    return TRUE;
}

BOOL WinSetAccelTable(HAB, HACCEL table, HWND frame) {
    return WithWindow(frame, [&](Window& window) {
        // A table of 0 skips the check and takes the frame's table away.
        if (table && !Tables().contains(table))
            return Fail(PMERR_INVALID_HACCEL);
        window.accelTable = table;
        return TRUE;
    });
}

HACCEL WinQueryAccelTable(HAB, HWND frame) {
    return WithWindow(frame, [&](Window& window) { return window.accelTable; });
}
