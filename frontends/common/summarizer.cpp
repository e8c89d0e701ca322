#include "frontends/common/summarizer.h"

namespace {

// Scanning a line. A field is a run of anything but white space. A line ends at its line feed, or
// at a zero.

constexpr bool IsBlank(char character) {
    return character == ' ' || (character >= '\t' && character <= '\r' && character != '\n');
}

constexpr bool IsLineEnd(char character) {
    return character == '\n' || character == '\0';
}

const char* SkipBlanks(const char* text) {
    while (WordAt(text) == EachByte(' '))
        text += sizeof(TextWord);
    while (IsBlank(*text))
        ++text;
    return text;
}

const char* SkipField(const char* text) {
    for (;; ++text) {
        text = FindBelow(text, ' ' + 1);
        if (IsBlank(*text) || IsLineEnd(*text))
            return text;
    }
}

const char* NextField(const char* field) {
    return SkipBlanks(SkipField(field));
}

template <size_t Size>
bool StartsWith(const char* text, const char (&start)[Size]) {
    static_assert(Size <= LineReader::LineSlack);
    if constexpr (Size > sizeof(TextWord))
        return AreSameWords(text, start, Size - 1);
    else
        return std::memcmp(text, start, Size - 1) == 0;
}

// The counter that a return-code line calls for.
using Verdict = ULONG ApiUsageRecord::*;

// "     PASS | Return code: 0"; null for any other kind of line.
Verdict VerdictOf(const char* line) {
    constexpr char ReturnCode[] = "| Return code:";
    const char* const first = SkipBlanks(line);
    if (StartsWith(first, ReturnCode))
        return &ApiUsageRecord::indeterminate;
    const char* const end = SkipField(first);
    if (!StartsWith(SkipBlanks(end), ReturnCode))
        return nullptr;
    const bool passed = end - first == sizeof "PASS" - 1 && StartsWith(first, "PASS");
    return passed ? &ApiUsageRecord::pass : &ApiUsageRecord::fail;
}

// "< VARNOK: Pausing trace at 10:15:00.00 >"
bool IsNoteOfGap(const char* line) {
    constexpr char Sender[] = "VARNOK:";
    if (*line != '<' || !StartsWith(line = SkipBlanks(line + 1), Sender))
        return false;
    const char* const note = SkipBlanks(line + sizeof Sender - 1);
    return StartsWith(note, "API") || StartsWith(note, "Trace") || StartsWith(note, "Pausing") ||
           StartsWith(note, "Resuming");
}

struct RecordLine {
    std::string_view label;
    const char* keyword;
};

// "0012 0001 | Dos32Write Entry"
std::optional<RecordLine> ScanRecordLine(const char* line) {
    const char* const bar = NextField(NextField(SkipBlanks(line)));
    if (*bar != '|')
        return {};
    const char* const label = SkipBlanks(bar + 1);
    const char* const end = SkipField(label);
    const char* const keyword = SkipBlanks(end);
    if (IsLineEnd(*keyword))
        return {};
    return RecordLine{{label, std::min<size_t>(end - label, MaxLabelLength)}, keyword};
}

// Counting.

struct Parse {
    TraceSummary& summary;
    LineReader lines;
    ApiUsageRecord* lastEntry = nullptr; // unless an exit has followed it

    // A wrapped file can begin with the exit of the call whose entry it ends with.
    std::string earlyExitLabel{};
    Verdict earlyExitVerdict = nullptr;
};

bool CountEntry(Parse& parse, std::string_view label) {
    ApiUsageRecord* record = FindApiUsage(parse.summary.table, label);
    if (!record && !(record = InsertApiUsage(parse.summary.table, label)))
        return false;
    ++record->entries;
    parse.lastEntry = record;
    return true;
}

// Returns the line to go on with, which is the one after the exit unless that gave the verdict.
const char* CountExit(Parse& parse, std::string_view label) {
    ApiUsageRecord* const record = FindApiUsage(parse.summary.table, label);
    const bool early = parse.summary.table.count == 0;
    if (early)
        parse.earlyExitLabel = label;

    const char* const line = parse.lines.Next();
    if (!line)
        return nullptr;
    const Verdict verdict = VerdictOf(line);
    if (early)
        parse.earlyExitVerdict = verdict;
    if (record)
        parse.lastEntry = nullptr;
    if (record && verdict)
        ++(record->*verdict);
    return verdict ? parse.lines.Next() : line;
}

// Everything is inlined here because calls and returns are what an emulator is slowest at.
[[gnu::flatten]] bool CountLines(Parse& parse) {
    for (const char* line = parse.lines.Next(); line;) {
        const bool empty = *line == '\r' && line[1] == '\n'; // one precedes every record
        if (const auto record = empty ? std::nullopt : ScanRecordLine(line)) {
            if (StartsWith(record->keyword, "Exit")) {
                line = CountExit(parse, record->label);
                continue;
            }
            if (StartsWith(record->keyword, "Entry") && !CountEntry(parse, record->label))
                return false;
        } else if (IsNoteOfGap(line)) {
            parse.summary.warning = true;
        }
        line = parse.lines.Next();
    }
    return true;
}

} // namespace

Failure ParseTrace(const ReadMore& readMore, TraceSummary& summary) {
    // Too large for the stack of a thread.
    const std::unique_ptr<Parse> parse(new (std::nothrow) Parse{summary, LineReader(readMore)});
    if (!parse || !CountLines(*parse))
        return "Unable to allocate memory for API information";

    ApiUsageRecord* const last = parse->lastEntry;
    if (parse->earlyExitVerdict && last && last->Label() == parse->earlyExitLabel)
        ++(last->*parse->earlyExitVerdict);
    summary.apis = SortApiUsage(summary.table);
    return {};
}
