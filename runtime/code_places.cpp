// Asking the system where a code address lies takes a lock in it and a copy of the module's name,
// and every entry record at level 3 asks once. The program's own module is never freed and its
// objects never move, so what an answer tells of one of its objects holds until the process ends:
// the object starts where the answer puts it, and reaches at least as far as the address asked
// about. Those addresses are answered here. A DLL may be freed and another loaded where it was, so
// its places are always asked for.
#include "runtime/code_places.h"

#include <atomic>
#include <cstring>

#include "os2/errors.h"
#include "runtime/records.h"
#include "runtime/state.h"

namespace {

// Beyond it an object's places are always asked for; programs seldom have more than a few.
constexpr ULONG KnownObjectLimit = 16;

// Threads learn side by side. The base of an object is the same in every answer, and the extent
// only grows, so a racing store loses nothing that matters. The extent is stored last.
struct KnownObject {
    std::atomic<ULONG> base = 0;
    std::atomic<ULONG> extent = 0; // bytes known to lie in the object; 0 while nothing is known
};

KnownObject knownObjects[KnownObjectLimit];

enum class NameState : ULONG { Unknown, Writing, Known };

std::atomic<NameState> programNameState = NameState::Unknown;
char programName[CCHMAXPATH];

bool FindKnown(ULONG address, CodePlace& place) {
    if (programNameState.load(std::memory_order_acquire) != NameState::Known)
        return false;
    for (ULONG object = 0; object < KnownObjectLimit; ++object) {
        const ULONG extent = knownObjects[object].extent.load(std::memory_order_acquire);
        const ULONG offset = address - knownObjects[object].base.load(std::memory_order_relaxed);
        if (offset < extent) {
            place = {programName, object, offset};
            return true;
        }
    }
    return false;
}

void Learn(const CodePlace& place, ULONG address) {
    NameState unknown = NameState::Unknown;
    if (programNameState.compare_exchange_strong(unknown, NameState::Writing,
                                                 std::memory_order_relaxed)) {
        std::memcpy(programName, place.moduleName,
                    strnlen(place.moduleName, sizeof programName - 1));
        programNameState.store(NameState::Known, std::memory_order_release);
    }
    if (place.object >= KnownObjectLimit || place.offset > address || place.offset + 1 == 0)
        return;
    KnownObject& known = knownObjects[place.object];
    known.base.store(address - place.offset, std::memory_order_relaxed);
    ULONG extent = known.extent.load(std::memory_order_relaxed);
    while (extent <= place.offset &&
           !known.extent.compare_exchange_weak(extent, place.offset + 1, std::memory_order_release,
                                               std::memory_order_relaxed)) {
    }
}

} // namespace

bool LookUpCodePlace(ULONG address, CodePlace& place) {
    if (FindKnown(address, place))
        return true;
    if (!runtime.queryModFromEip)
        return false;
    char* const name = ModuleNameBuffer();
    HMODULE module = 0;
    ULONG object = 0;
    ULONG offset = 0;
    if (runtime.queryModFromEip(&module, &object, CCHMAXPATH, name, &offset, address) != NO_ERROR)
        return false;
    place = {name, object, offset};
    if (module == runtime.programModule)
        Learn(place, address);
    return true;
}
