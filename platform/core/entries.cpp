/*
 * Turns a module with an ordinal or a name into an address that guest code can call. That address
 * is a small stub, which jumps straight to a function or pushes the address of a ServedEntry and
 * goes on to a gate. Stubs for served entries are made when first asked for and then kept, while
 * failing and fatal entries get a new one each time. One mutex guards the kept stubs and the list
 * of fatal entries.
 */
#include "platform/core/entries.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/address_space.h"
#include "platform/core/process.h"
#include "platform/core/served_table.h"
#include "platform/core/stubs.h"
#include "platform/core/thread_control.h"
#include "platform/core/tiles.h"

namespace {

using Form = ServedEntry::Form;

std::mutex mutex;

// Every name has a prefix of three letters, such as Dos or Vio, and then the form.
std::string SystemName(const ServedEntry& entry) {
    constexpr size_t PrefixLength = 3;
    std::string name = entry.name;
    // Vio16GetMode becomes VIOGETMODE here, and DosOpen becomes DOS32OPEN.
    if (entry.form != Form::Gated16)
        name.insert(PrefixLength, "32");
    else if (name.compare(PrefixLength, 2, "16") == 0)
        name.erase(PrefixLength, 2);
    // The letter is taken as a UCHAR because toupper is undefined for negative values.
    std::ranges::transform(name, name.begin(), [](UCHAR letter) { return std::toupper(letter); });
    return name;
}

// Derives from ServedEntry so that the pointer which the gate hands back can be cast to it. It
// owns the module's name, as the caller's view may not last.
struct FatalEntry : ServedEntry {
    std::string moduleName;
};

[[gnu::regparm(1)]] void ServeFatalEntry(CallerFrame& frame) {
    const auto& entry = static_cast<const FatalEntry&>(*frame.entry);
    StopOtherThreads();
    PrintDiagnostic("the program called %s.%lu, which is not implemented", entry.moduleName.c_str(),
                    entry.ordinal);
    EndProcess(AbnormalResult, TC_TRAP);
}

} // namespace

// The stub holds the entry's address, so a gated entry must neither move nor go away while the
// stub can be called.
ULONG MakeStub(const ServedEntry& entry) {
    if (entry.form == Form::Direct)
        return EmitStub({Jump32(ULONG(entry.direct))});
    if (entry.form == Form::Gated32)
        return EmitStub({Push32(AddressOf(&entry)), Jump32(ULONG(Gate32))});
    return EmitStub(
        {PushLong16(AddressOf(&entry)), FarJumpLong16(FlatCodeSelector(), ULONG(Gate16))});
}

std::optional<EntryAddress> FindServedEntry(std::string_view module, ULONG ordinal) {
    // The loader asks for each of hundreds of entries as a process starts.
    static const std::unordered_multimap<ULONG, const ServedEntry*> byOrdinal = [] {
        std::unordered_multimap<ULONG, const ServedEntry*> index;
        // Ordinals repeat from module to module, hence a multimap and the comparison of names
        // below.
        for (const ServedEntry& row : ServedEntries)
            index.emplace(row.ordinal, &row);
        return index;
    }();
    const auto [first, last] = byOrdinal.equal_range(ordinal);
    const auto found =
        std::find_if(first, last, [&](const auto& pair) { return pair.second->module == module; });
    if (found == last)
        return std::nullopt;
    const ServedEntry& entry = *found->second;

    // Parallel to ServedEntries, with 0 for a stub that is not made yet.
    static std::vector<ULONG> stubs(ServedEntries.size());
    // Without the lock, two threads could each make a stub and the entry would have two addresses.
    const std::lock_guard lock(mutex);
    ULONG& stub = stubs[&entry - ServedEntries.data()];
    if (!stub)
        stub = MakeStub(entry);
    return EntryAddress{stub, entry.form == Form::Gated16};
}

ULONG FindServedOrdinal(std::string_view module, std::string_view name) {
    for (const ServedEntry& entry : ServedEntries)
        if (entry.module == module && (entry.name == name || SystemName(entry) == name))
            return entry.ordinal;
    return 0;
}

// The stub removes the caller's arguments itself, so removedBytes has to match what the caller
// pushes.
EntryAddress MakeFailingEntry32(ULONG result, USHORT removedBytes) {
    return {EmitStub({LoadEax(result), Return32(removedBytes)}), false};
}

EntryAddress MakeFailingEntry16(ULONG result, USHORT argumentBytes, bool isLongResult) {
    // A result of 0x00050002 puts 5 in DX; for a 16-bit result the empty instruction takes that
    // place.
    const Instruction high = isLongResult ? LoadDx(result >> 16) : Instruction{};
    return {EmitStub({LoadAx(result), high, FarReturn16(argumentBytes)}), true};
}

EntryAddress MakeFatalEntry(std::string_view module, ULONG ordinal, bool is16Bit) {
    // A deque, because adding at its end leaves the earlier elements where the stubs point to
    // them.
    static std::deque<FatalEntry> entries;
    const std::lock_guard lock(mutex);
    entries.push_back({{.serve = ServeFatalEntry,
                        .form = is16Bit ? Form::Gated16 : Form::Gated32,
                        .ordinal = ordinal},
                       std::string(module)});
    return {MakeStub(entries.back()), is16Bit};
}
