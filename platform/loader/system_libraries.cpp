#include "platform/loader/system_libraries.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

#include "platform/core/entries.h"
#include "platform/core/tiles.h"
#include "platform/loader/signatures.h"

namespace {

struct SystemLibrary {
    std::string_view name;
    USHORT firstOrdinal;
    USHORT lastOrdinal;
    bool keepsDx; // one of the Control Program's, whose 16-bit callers expect CX and DX to survive
};

struct LibraryRow {
    SystemLibrary library;
    std::string_view companion; // the same library under a second name
    std::string_view trace;     // the trace library that stands for it in a traced program
};

constexpr LibraryRow Rows[] = {
#define TRACED_LIBRARY(system, first, last, trace, companion, redirected, ...)                     \
    {{#system, first, last, redirected}, #companion, #trace},
#include "tracelibs/traced_libraries.inc"
#undef TRACED_LIBRARY
};

constexpr size_t LibraryCount =
    std::size(Rows) +
    std::ranges::count_if(Rows, [](const LibraryRow& row) { return !row.companion.empty(); });

// A library's handle is its place here, counted from 1; a companion follows its library.
constexpr auto Libraries = [] {
    std::array<SystemLibrary, LibraryCount> libraries{};
    size_t i = 0;
    for (const LibraryRow& row : Rows) {
        libraries[i++] = row.library;
        if (!row.companion.empty())
            libraries[i++] = {row.companion, row.library.firstOrdinal, row.library.lastOrdinal,
                              row.library.keepsDx};
    }
    return libraries;
}();

constexpr HMODULE HandleOf(std::string_view name) {
    for (HMODULE i = 0; i < std::size(Libraries); ++i)
        if (Libraries[i].name == name)
            return i + 1;
    return NULLHANDLE;
}

constexpr HMODULE DosCalls = HandleOf("DOSCALLS");
constexpr HMODULE DosCall1 = HandleOf("DOSCALL1");

// The small base libraries are a second way into DOSCALLS: a run of its ordinals, the library that
// also exports them, and the first of the run there.
struct Alias {
    USHORT first;
    USHORT last;
    HMODULE library;
    USHORT ordinal;
};

constexpr HMODULE Kbd = HandleOf("KBDCALLS"), Mon = HandleOf("MONCALLS"),
                  Mou = HandleOf("MOUCALLS"), Msg = HandleOf("MSG"), Nls = HandleOf("NLS"),
                  Pipes = HandleOf("NAMPIPES"), Queues = HandleOf("QUECALLS"),
                  Sessions = HandleOf("SESMGR"), Vio = HandleOf("VIOCALLS");

// clang-format off
constexpr Alias Aliases[] = {
    {383, 390, Msg, 1},
    {391, 398, Nls, 1},
    {399, 412, Pipes, 1},
    {606, 606, Mon, 4}, {607, 607, Mon, 3}, {608, 608, Mon, 2}, {609, 609, Mon, 1},
    {610, 610, Mon, 5},
    {661, 668, Queues, 9}, {674, 681, Queues, 1},
    {669, 672, Sessions, 37}, {693, 694, Sessions, 8}, {699, 699, Sessions, 14},
    {702, 702, Sessions, 17}, {713, 713, Sessions, 29},
    {719, 721, Mou, 1}, {722, 722, Mou, 29}, {724, 727, Mou, 6}, {728, 728, Mou, 30},
    {729, 729, Mou, 11}, {730, 744, Mou, 13},
    {745, 769, Kbd, 1},
    {770, 802, Vio, 1}, {804, 804, Vio, 35}, {806, 806, Vio, 37}, {808, 808, Vio, 40},
    {810, 821, Vio, 42}, {837, 838, Vio, 69}, {843, 843, Vio, 75},
};
// clang-format on

struct ExportedOrdinal {
    std::string_view library;
    std::string_view name;
    USHORT ordinal;
};

#include "system_names.inc"

// What a trace library exports by a name that the layer neither serves nor knows the signature of.
ULONG TracedOrdinal(std::string_view system, const std::string& name) {
    const auto row =
        std::ranges::find(Rows, system, [](const LibraryRow& row) { return row.library.name; });
    if (row == std::end(Rows))
        return 0;
    for (const ExportedOrdinal& exported : ExportedOrdinals)
        if (exported.library == row->trace && exported.name.size() == name.size() &&
            strncasecmp(exported.name.data(), name.data(), name.size()) == 0)
            return exported.ordinal;
    return 0;
}

// Entries of DOSCALLS that are not called in the usual way.
std::optional<Target> SpecialEntry(ULONG ordinal) {
    enum { HugeShift = 135, HugeIncrement, FlatCs = 369, FlatDs, TibOffset = 419 };
    constexpr ULONG SelectorShift = 3;
    switch (ordinal) {
    case HugeShift:
        return Target{Target::Constant, SelectorShift};
    case HugeIncrement:
        return Target{Target::Constant, 1 << SelectorShift};
    case FlatCs:
        return Target{Target::Constant, FlatCodeSelector()};
    case FlatDs:
        return Target{Target::Constant, FlatDataSelector()};
    case TibOffset: // from FS
        return Target{Target::Constant, 0};
    }
    return std::nullopt;
}

struct Slot {
    const Signature* signature = nullptr;
    std::optional<Target> entry; // made when first asked for
};

// A process asks for a few hundred entries of libraries that have thousands of ordinals.
Slot& SlotOf(HMODULE handle, ULONG ordinal) {
    constexpr unsigned OrdinalBits = 16;
    static std::unordered_map<ULONG, Slot> slots;
    const auto [slot, isNew] = slots.try_emplace(handle << OrdinalBits | ordinal);
    if (isNew)
        slot->second.signature = FindSignature(Libraries[handle - 1].name, ordinal);
    return slot->second;
}

EntryAddress MakeEntry(const SystemLibrary& library, ULONG ordinal, const Signature* signature,
                       bool wants16Bit) {
    if (const auto served = FindServedEntry(library.name, ordinal))
        return *served;
    if (!signature)
        return MakeFatalEntry(library.name, ordinal, wants16Bit);
    if (!signature->is16Bit)
        return MakeFailingEntry32(signature->failure, signature->removedBytes);

    // The Control Program answers in AX and leaves DX alone; the window system may use both.
    return MakeFailingEntry16(signature->failure, signature->removedBytes, !library.keepsDx);
}

} // namespace

HMODULE FindSystemLibrary(std::string_view name) {
    return HandleOf(name);
}

std::string SystemLibraryPath(HMODULE library) {
    if (library - 1 >= std::size(Libraries))
        return {};
    return "C:\\OS2\\DLL\\" + std::string(Libraries[library - 1].name) + ".DLL";
}

std::optional<Target> FindSystemEntry(HMODULE handle, ULONG ordinal, bool wants16Bit) {
    if (handle == DosCall1)
        handle = DosCalls;
    const SystemLibrary& library = Libraries[handle - 1];
    if (ordinal < library.firstOrdinal || ordinal > library.lastOrdinal)
        return std::nullopt;

    if (handle == DosCalls) {
        if (const auto special = SpecialEntry(ordinal))
            return special;
        if (ordinal >= Aliases[0].first)
            for (const Alias& alias : Aliases)
                if (ordinal >= alias.first && ordinal <= alias.last)
                    return FindSystemEntry(alias.library, alias.ordinal + ordinal - alias.first,
                                           wants16Bit);
    }
    Slot& slot = SlotOf(handle, ordinal);
    if (!slot.entry) {
        const EntryAddress entry = MakeEntry(library, ordinal, slot.signature, wants16Bit);
        slot.entry = {entry.is16Bit ? Target::Segmented : Target::FlatCode, entry.flat};
    }
    return slot.entry;
}

ULONG FindSystemOrdinal(HMODULE handle, const std::string& name) {
    const std::string_view library = Libraries[(handle == DosCall1 ? DosCalls : handle) - 1].name;
    if (name.empty())
        return 0;
    if (const ULONG ordinal = FindServedOrdinal(library, name))
        return ordinal;
    for (const Signature& signature : AllSignatures())
        if (signature.library == library && strcasecmp(signature.name, name.c_str()) == 0)
            return signature.ordinal;
    // Such an entry ends the program at its first call, as an unknown ordinal does.
    return TracedOrdinal(library, name);
}
