// What holds for every wrapper and every export of every trace library.
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <sstream>

#include "common/api_group_bits.h"
#include "platform/loader/formats/image.h"
#include "tests/tracelibs/libraries.h"
#include "tests/tracelibs/stand_in.h"

namespace {

std::string Exports(const std::string& library) {
    Sandbox box;
    return box.Run(box.Install(TestModule("EXPORTS.EXE")), {library}).out;
}

struct Listed {
    int entries = 0;
    int highestOrdinal = 0;
};

// What the module's entry table promises, read as the loader reads it.
Listed ListedExports(const std::string& module) {
    const std::string file = ReadFile(Built("os2") / (module + ".DLL"));
    const Image image = ParseImage({reinterpret_cast<const BYTE*>(file.data()), file.size()});
    Listed listed;
    for (int ordinal = 0; ordinal < int(image.exports.size()); ++ordinal) {
        if (image.exports[ordinal].kind != Export::Unused) {
            ++listed.entries;
            listed.highestOrdinal = ordinal;
        }
    }
    return listed;
}

std::string Resolving(const Listed& listed) {
    return std::to_string(listed.entries) + " entries up to " +
           std::to_string(listed.highestOrdinal) + "\n";
}

using Sweep = testing::TestWithParam<Library>;

TEST_P(Sweep, WrappersPassEveryCallOnUnchanged) {
    const Library& library = GetParam();
    for (const ULONG level : {1, 2, 3}) {
        Sandbox box;
        UseStandIns(box, level, {library.system});
        const Outcome outcome = box.Run(box.Install(TestModule("SWEEP.EXE")), {library.system});
        EXPECT_EQ(outcome.out + outcome.err, std::to_string(library.wrappers) + " wrappers\n");

        // DosUnwindException alone leaves its wrapper for good, and so has no exit record.
        const int withoutExit = library.system == std::string("DOSCALLS");
        const std::string records = Records(ReadTrace(box, "SWEEP.EXE"));
        EXPECT_EQ(Occurrences(records, " Entry"), 2 * library.wrappers);
        EXPECT_EQ(Occurrences(records, " Exit\n"), 2 * (library.wrappers - withoutExit));
    }
}

// With their groups off, most rows jump straight to the real entry and the rest pass through the
// wrapper untraced; either way the real entry and the caller see what they would see untraced.
// The multiprocessor entries are bound only while their group is traced, so it stays on.
TEST(GroupSweep, WrappersOfGroupsThatAreOffPassEveryCallOnUnchanged) {
    constexpr int MultiprocessorWrappers = 12;
    for (const Library& library : Libraries) {
        const bool isDos = library.system == std::string("DOSCALLS");
        if (!isDos && library.system != std::string("PMGPI"))
            continue; // their level alone decides
        SCOPED_TRACE(library.name);
        Sandbox box;
        UseStandIns(box, 1, {library.system},
                    {{DosGroupsOption, GroupBit(DosGroup::SMP)}, {GpiGroupsOption, 0}});
        const Outcome outcome = box.Run(box.Install(TestModule("SWEEP.EXE")), {library.system});
        EXPECT_EQ(outcome.out + outcome.err, std::to_string(library.wrappers) + " wrappers\n");
        const std::string records = Records(ReadTrace(box, "SWEEP.EXE"));
        const int multiprocessorRecords =
            Occurrences(records, "SpinLock Entry") + Occurrences(records, "ProcessorStatus Entry") +
            Occurrences(records, "TestPSD Entry") + Occurrences(records, "PerfSysCall Entry");
        EXPECT_EQ(Occurrences(records, " Entry"), isDos ? 2 * MultiprocessorWrappers : 0);
        EXPECT_EQ(multiprocessorRecords, isDos ? 2 * MultiprocessorWrappers : 0);
    }
}

// Through its forwarders too, and over the whole range of its system library.
TEST_P(Sweep, EveryExportResolves) {
    const Library& library = GetParam();
    const Listed listed = ListedExports(library.name);
    EXPECT_EQ(listed.highestOrdinal, library.highestOrdinal);
    EXPECT_EQ(Exports(library.name), Resolving(listed));
}

INSTANTIATE_TEST_SUITE_P(Libraries, Sweep, testing::ValuesIn(Libraries));

TEST(Exports, TheRuntimeHasEveryOrdinalUpToItsLast) {
    const Listed listed = ListedExports("VARNOKRT");
    EXPECT_EQ(listed.entries, listed.highestOrdinal);
    EXPECT_EQ(Exports("VARNOKRT"), Resolving(listed));
}

// The Control Program serves the base libraries' entries under ordinals of its own as well, and
// ZZDOSZZZ's module definition forwards those that a base trace library traces to it: both state
// which ordinal is which, and nothing but this holds one to the other.
TEST(Exports, TheControlProgramsOrdinalsOfABaseLibraryLeadThroughItsTraceLibrary) {
    std::map<std::string, std::string> traceOf; // of each base library
    Sandbox::Arguments arguments{"DOSCALLS", "ZZDOSZZZ"};
    for (const Library& library : Libraries) {
        if (library.isRedirected && library.system != std::string("DOSCALLS")) {
            traceOf[library.system] = library.name;
            arguments.insert(arguments.end(), {library.system, library.name});
        }
    }
    arguments.push_back("-WHERE");
    Sandbox box;
    const Outcome outcome = box.Run(box.Install(TestModule("EXPORTS.EXE")), arguments);
    ASSERT_EQ(outcome.err, "");

    using Entry = std::pair<std::string, int>; // a module and an ordinal
    std::map<Entry, std::string> where;
    std::map<std::string, Entry> tracedBaseEntry; // by the address of the untraced one
    std::istringstream lines(outcome.out);
    for (Entry entry; lines >> entry.first >> entry.second;) {
        lines >> where[entry];
        if (traceOf.contains(entry.first))
            tracedBaseEntry[where[entry]] = {traceOf[entry.first], entry.second};
    }

    int aliases = 0;
    for (const auto& [entry, address] : where) {
        const auto base = tracedBaseEntry.find(address);
        if (entry.first != "DOSCALLS" || base == tracedBaseEntry.end())
            continue;
        ++aliases;
        const std::string traced = where[{"ZZDOSZZZ", entry.second}];
        EXPECT_EQ(traced, where[base->second]) << "DOSCALLS " << entry.second << " is "
                                               << base->second.first << " " << base->second.second;
    }
    EXPECT_GT(aliases, 100);
}

} // namespace
