// Atom tables. Names compare without regard to case, and each keeps a count of its users. The
// system's table is this process's own: other processes do not share it here.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "os2/pm_atoms.h"
#include "platform/core/guest_memory.h"
#include "platform/files/letter_case.h"
#include "platform/window/system.h"

namespace pm {
namespace {

// Stores named atoms in tables of numbered slots, where an atom's value is its slot's position
// plus MINATOM. Values below MINATOM are integer atoms, which are worked out from the name or
// number and take no slot. The calls take the window lock, find the table, tell the two kinds
// apart and only then look at the slots. The helpers that find a table or an entry set the last
// error themselves, so callers just return their failure value.
constexpr ULONG LongestAtomName = 255;
constexpr HATOMTBL SystemTable = 1;

struct Entry {
    std::string name;
    ULONG usage;
};

struct Table {
    std::vector<Entry> entries; // an atom is MINATOM and its index; a deleted one has no name
};

std::map<HATOMTBL, Table>& Tables() {
    static auto& tables = *new std::map<HATOMTBL, Table>{{SystemTable, {}}};
    return tables;
}

// Created tables are numbered from 2 up, since the system's table has 1.
HATOMTBL lastTable = SystemTable;

Table* FindTable(HATOMTBL handle) {
    const auto found = Tables().find(handle);
    if (found != Tables().end())
        return &found->second;
    Fail(PMERR_INVALID_HATOMTBL);
    return nullptr;
}

// An integer atom: "#123", or the number itself in the low word of a pointer 0xFFFF0000.
std::optional<ATOM> IntegerAtom(PCSZ name, const std::string& text) {
    const ULONG bits = ULONG(reinterpret_cast<uintptr_t>(name));
    // This form is tested before the text: a pointer of 0xFFFF0007 means atom 7, whatever the text
    // says.
    if ((bits & 0xFFFF0000) == 0xFFFF0000)
        return bits & 0xFFFF;
    // A lone "#" or a name such as "#12a" is no integer atom and is treated as an ordinary name.
    if (text.size() < 2 || text[0] != '#' || text.find_first_not_of("0123456789", 1) != text.npos)
        return std::nullopt;
    return ATOM(std::stoul(text.substr(1, 6)));
}

// Sets the thread's last error when the name is no name.
std::optional<std::string> NameOf(PCSZ name) {
    std::string text;
    const ULONG bits = ULONG(reinterpret_cast<uintptr_t>(name));
    // Such a pointer carries a number and no address, so it must be caught before the read below.
    // 0xFFFF0007 becomes "#7".
    if ((bits & 0xFFFF0000) == 0xFFFF0000)
        return "#" + std::to_string(bits & 0xFFFF);
    if (!ReadGuestString(name, text, LongestAtomName) || text.empty()) {
        Fail(PMERR_INVALID_ATOM_NAME);
        return std::nullopt;
    }
    return text;
}

Entry* FindEntry(Table& table, ATOM atom) {
    // The lower bound is tested first so that the subtraction cannot go below zero. An empty name
    // marks a deleted slot, whose atom is no longer valid.
    if (atom < MINATOM || atom - MINATOM >= table.entries.size() ||
        table.entries[atom - MINATOM].name.empty()) {
        Fail(PMERR_INVALID_ATOM);
        return nullptr;
    }
    return &table.entries[atom - MINATOM];
}

// Gives 0 when the name is not there, which no stored atom can be, and leaves it to the caller
// whether that is an error.
ATOM Lookup(Table& table, const std::string& name) {
    for (size_t index = 0; index < table.entries.size(); ++index) {
        if (!table.entries[index].name.empty() &&
            IsSameIgnoringCase(table.entries[index].name, name))
            return MINATOM + index;
    }
    return 0;
}

} // namespace
} // namespace pm

using namespace pm;

HATOMTBL WinQuerySystemAtomTable() {
    return SystemTable;
}

HATOMTBL WinCreateAtomTable(ULONG, ULONG) {
    const Locked locked;
    Tables()[++lastTable] = {};
    return lastTable;
}

HATOMTBL WinDestroyAtomTable(HATOMTBL handle) {
    const Locked locked;
    // Success gives NULLHANDLE and failure gives the handle back. The system's table cannot be
    // destroyed.
    if (handle == SystemTable || !FindTable(handle))
        return handle;
    Tables().erase(handle);
    return NULLHANDLE;
}

ATOM WinAddAtom(HATOMTBL handle, PCSZ name) {
    const Locked locked;
    Table* table = FindTable(handle);
    const std::optional<std::string> text = table ? NameOf(name) : std::nullopt;
    if (!text)
        return 0;
    if (const std::optional<ATOM> integer = IntegerAtom(name, *text))
        return *integer && *integer < MINATOM ? *integer : Fail(PMERR_INVALID_INTEGER_ATOM);
    // Adding a known name makes no second entry but counts one more user, so it takes as many
    // deletions to remove it.
    if (const ATOM atom = Lookup(*table, *text)) {
        ++table->entries[atom - MINATOM].usage;
        return atom;
    }
    // Deleted slots are filled before the table grows; the other atoms keep their positions and so
    // their values.
    for (size_t index = 0; index < table->entries.size(); ++index) {
        if (table->entries[index].name.empty()) {
            table->entries[index] = {*text, 1};
            return MINATOM + index;
        }
    }
    // An atom has 16 bits, so the last slot is the one whose atom is 0xFFFF.
    if (table->entries.size() >= 0x10000 - MINATOM)
        return Fail(PMERR_HEAP_OUT_OF_MEMORY);
    table->entries.push_back({*text, 1});
    return MINATOM + table->entries.size() - 1;
}

ATOM WinFindAtom(HATOMTBL handle, PCSZ name) {
    const Locked locked;
    Table* table = FindTable(handle);
    const std::optional<std::string> text = table ? NameOf(name) : std::nullopt;
    if (!text)
        return 0;
    if (const std::optional<ATOM> integer = IntegerAtom(name, *text))
        return *integer < MINATOM ? *integer : Fail(PMERR_INVALID_INTEGER_ATOM);
    return Lookup(*table, *text) ? Lookup(*table, *text) : Fail(PMERR_ATOM_NAME_NOT_FOUND);
}

// Gives 0 on success and the atom itself on failure.
ATOM WinDeleteAtom(HATOMTBL handle, ATOM atom) {
    const Locked locked;
    Table* table = FindTable(handle);
    if (!table)
        return atom;
    if (atom && atom < MINATOM)
        return 0; // an integer atom is never stored
    Entry* entry = FindEntry(*table, atom);
    if (!entry)
        return atom;
    // The slot stays when its last user goes, because removing it would renumber the atoms after
    // it.
    if (--entry->usage == 0)
        entry->name.clear();
    return 0;
}

ULONG WinQueryAtomLength(HATOMTBL handle, ATOM atom) {
    const Locked locked;
    Table* table = FindTable(handle);
    if (!table)
        return 0;
    // The extra one is for the "#": atom 123 reads "#123" and has length 4.
    if (atom && atom < MINATOM)
        return std::to_string(atom).size() + 1;
    Entry* entry = FindEntry(*table, atom);
    return entry ? entry->name.size() : 0;
}

ULONG WinQueryAtomName(HATOMTBL handle, ATOM atom, PSZ buffer, ULONG size) {
    const Locked locked;
    Table* table = FindTable(handle);
    if (!table)
        return 0;
    std::string name;
    if (atom && atom < MINATOM) {
        name = "#" + std::to_string(atom);
    } else if (Entry* entry = FindEntry(*table, atom)) {
        name = entry->name;
    } else {
        return 0;
    }
    if (!size)
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    // Leaves room for the terminating zero: "Status" in a buffer of 4 becomes "Sta", and the call
    // returns 3.
    name.resize(std::min<size_t>(name.size(), size - 1));
    return WriteGuest(buffer, name.c_str(), name.size() + 1) ? name.size()
                                                             : Fail(PMERR_PARAMETER_OUT_OF_RANGE);
}

ULONG WinQueryAtomUsage(HATOMTBL handle, ATOM atom) {
    const Locked locked;
    Table* table = FindTable(handle);
    if (!table)
        return 0;
    if (atom && atom < MINATOM)
        return 0xFFFF; // an integer atom is always there
    Entry* entry = FindEntry(*table, atom);
    return entry ? entry->usage : 0;
}
