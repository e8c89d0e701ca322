#include "frontends/console/command_line.h"

#include <charconv>
#include <cstdint>

#include "common/api_groups.h"
#include "common/names.h"
#include "common/trace_flags.h"
#include "frontends/console/usage.h"

namespace {

// Each function that takes an option's argument is false when that is not valid.

// "4096", "4K", "1M" or "8G"; 0 for anything else.
uint64_t ParseSizeArgument(std::string_view text) {
    uint64_t multiplier = 1;
    const char suffix = text.empty() ? 0 : UpperCase(text.back());
    if (suffix == 'K' || suffix == 'M' || suffix == 'G') {
        multiplier = uint64_t(1) << (suffix == 'K' ? 10 : suffix == 'M' ? 20 : 30);
        text.remove_suffix(1);
    }
    // A length in bytes alone may pass 4 GB as well as one in units; one that overflows is none.
    uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || number > UINT64_MAX / multiplier)
        return 0;
    return number * multiplier;
}

template <class Value, std::optional<Value> CommandLine::*Size, SizeRange Range>
bool TakeSize(CommandLine& line, std::string_view text) {
    const uint64_t size = ParseSizeArgument(text);
    if (IsSameName(text, "ALL"))
        line.*Size = 0;
    else if (size >= Range.minimum && size <= Range.maximum)
        line.*Size = Value((size + Range.minimum - 1) / Range.minimum * Range.minimum);
    else
        return false;
    return true;
}

template <ULONG Flag>
bool TakeFlag(CommandLine& line, std::string_view text) {
    const bool on = IsSameName(text, "ON");
    line.givenTraceFlags |= Flag;
    line.newTraceFlags = (line.newTraceFlags & ~Flag) | (on ? Flag : 0);
    return on || IsSameName(text, "OFF");
}

template <ULONG CommandLine::*Mask, const ApiGroupTable& Table>
bool TakeGroups(CommandLine& line, std::string_view text) {
    const std::string complaint = ParseApiGroups(Table, text, line.*Mask);
    if (!complaint.empty())
        Require(complaint);
    return true;
}

// Blanks and a sign may precede the digits, and anything may follow them.
bool TakeLevel(CommandLine& line, std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    text.remove_prefix(text.starts_with('+'));
    ULONG level = 0;
    std::from_chars(text.begin(), text.end(), level);
    line.newLevel = level;
    return level >= CallLevel && level <= ContentsLevel;
}

struct SettingOption {
    PCSZ name;
    bool (*take)(CommandLine&, std::string_view argument);
};

constexpr SettingOption SettingOptions[] = {
    {"B", TakeSize<ULONG, &CommandLine::newBufferLength, BufferLengths>},
    {"C", TakeFlag<TracingControl>},
    {"D", TakeGroups<&CommandLine::newDosMask, DosApiGroupTable>},
    {"DUMPSTACK", TakeFlag<DumpStack>},
    {"E", TakeFlag<EbcdicTranslation>},
    {"F", TakeSize<ULONGLONG, &CommandLine::newWrappingLength, WrappingLengths>},
    {"G", TakeGroups<&CommandLine::newGpiMask, GpiApiGroupTable>},
    {"I", TakeFlag<ApiInterception>},
    {"L", TakeLevel},
    {"T", TakeFlag<TimeStamping>},
    {"W", TakeGroups<&CommandLine::newWinMask, WinApiGroupTable>},
};

template <bool Enable>
void TakeDirection(CommandLine& line) {
    if (line.enable == !Enable)
        ReportFatalError("-OFF and -ON are mutually exclusive");
    line.enable = Enable;
}

void SelectLibrary(CommandLine& line, std::string_view systemName) {
    line.selected[FindTraceLibraryBySystemName(systemName)] = true;
}

struct PlainOption {
    PCSZ name;
    Mode mode;
    void (*take)(CommandLine&);
};

constexpr PlainOption PlainOptions[] = {
    {"ALL", Mode::Enablement, [](CommandLine& line) { line.selected.set(); }},
    {"DOSCALL1", Mode::Enablement, [](CommandLine& line) { SelectLibrary(line, "DOSCALLS"); }},
    {"OFF", Mode::Enablement, TakeDirection<false>},
    {"ON", Mode::Enablement, TakeDirection<true>},
    {"P", Mode::Enablement, [](CommandLine& line) { line.preserveStamp = true; }},
    {"PAUSE", Mode::Control, [](CommandLine& line) { line.pause = true; }},
    {"Q", Mode::Customization, [](CommandLine& line) { line.query = true; }},
    {"RESUME", Mode::Control, [](CommandLine&) {}},
    {"S", Mode::Summarization, [](CommandLine&) {}},
};

PCSZ TakeFirst(Arguments& arguments) {
    const PCSZ first = arguments.front();
    arguments = arguments.subspan(1);
    return first;
}

void TakeSetting(CommandLine& line, const SettingOption& option, Arguments& rest) {
    if (rest.empty())
        ReportFatalError("Missing -%s command line option argument", option.name);
    const PCSZ argument = TakeFirst(rest);
    if (!option.take(line, argument))
        ReportFatalError("Invalid -%s command line option argument: %s", option.name, argument);
}

// Returns the mode to which the option belongs.
Mode TakeOption(CommandLine& line, PCSZ argument, Arguments& rest) {
    const std::string_view name = argument + 1;
    if (IsHelpOption(name)) {
        PrintUsage();
        EndProgram(0);
    }
    for (const SettingOption& option : SettingOptions) {
        if (IsSameName(name, option.name)) {
            TakeSetting(line, option, rest);
            return Mode::Customization;
        }
    }
    for (const PlainOption& option : PlainOptions) {
        if (IsSameName(name, option.name)) {
            option.take(line);
            return option.mode;
        }
    }
    if (FindTraceLibraryBySystemName(name) == NoLibrary)
        ReportFatalError("Unrecognized command line option: %s", argument);
    SelectLibrary(line, name);
    return Mode::Enablement;
}

void SetMode(CommandLine& line, Mode mode) {
    using enum Mode;
    constexpr PCSZ Names[] = {"enablement", "customization", "control", "summarization"};
    constexpr std::pair<Mode, Mode> Conflicts[] = {
        {Customization, Enablement}, {Enablement, Summarization}, {Summarization, Customization},
        {Control, Customization},    {Control, Enablement},       {Control, Summarization}};
    for (const auto& [first, second] : Conflicts) {
        if ((line.mode == first && mode == second) || (line.mode == second && mode == first))
            ReportFatalError("Trace %s and trace %s are mutually exclusive", Names[int(first)],
                             Names[int(second)]);
    }
    line.mode = mode;
}

void CheckCompleteness(const CommandLine& line) {
    if (!line.mode)
        ReportFatalError("Missing option(s)");
    const bool needsFile = line.mode == Mode::Enablement || line.mode == Mode::Summarization;
    if (needsFile && line.fileName.empty())
        ReportFatalError("Missing file name");
    if (!needsFile && !line.fileName.empty())
        ReportFatalError("Unnecessary file name: %s", line.fileName.c_str());
    if (line.mode == Mode::Enablement && !line.enable.has_value())
        ReportFatalError("Missing enable/disable trace option (-ON|-OFF)");
    if (line.mode == Mode::Enablement && line.selected.none())
        ReportFatalError("Missing DLL option (-ALL|-dll)");
}

} // namespace

CommandLine ParseCommandLine(Arguments arguments) {
    CommandLine line;
    while (!arguments.empty()) {
        const PCSZ argument = TakeFirst(arguments);
        if (IsOption(argument))
            SetMode(line, TakeOption(line, argument, arguments));
        else
            TakeFileName(line.fileName, argument);
    }
    CheckCompleteness(line);
    return line;
}
