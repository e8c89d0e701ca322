// The summarizer scans by words and in place. Whatever the text, and however the reads cut it up,
// it must agree with the slow and obvious way of doing the same.
#include "frontends/common/summarizer.h"

#include <array>
#include <map>
#include <vector>

#include "common/names.h"
#include "tests/fuzz/verify.h"

namespace {

// Two independent counts of the same trace text are compared. `Summarize` feeds the text to the
// real parser in reads of a chosen size, while `CountPlainly` takes the lines made by `Lines` and
// picks them apart with `sscanf`. Both end as `Totals`, whose equality covers labels, counters and
// the warning. A change to what the parser accepts has to be made in the plain version too.
// `NoVerdict` comes last, so it doubles as the number of counters and must never be used as an
// index.
enum Counter { Entries, Pass, Fail, Indeterminate, NoVerdict };
using Counts = std::array<ULONG, NoVerdict>;

struct Totals {
    std::map<std::string, Counts> apis;
    bool warning = false;
    bool operator==(const Totals&) const = default;
};

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    for (bool complete = true; !text.empty(); text.remove_prefix(1)) {
        // Only the carriage return of a pair is dropped; one that stands alone stays in its line.
        if (text.starts_with("\r\n"))
            continue;
        if (complete)
            lines.emplace_back();
        lines.back() += text.front();
        // A line that reaches `MaxLine` is cut there, and what follows counts as a new line.
        complete = text.front() == '\n' || lines.back().size() == LineReader::MaxLine;
    }
    return lines;
}

using Field = char[LineReader::MaxLine + 1];

Counter VerdictOf(const std::string& line) {
    Field field;
    char colon;
    // Fields marked with a star are not counted, so 1 means that the colon was found. The width of
    // 1 demands a single space between the words.
    if (std::sscanf(line.c_str(), " |%*1[ ]Return%*1[ ]code%1[:]", field) == 1)
        return Indeterminate;
    if (std::sscanf(line.c_str(), "%s |%*1[ ]Return%*1[ ]code%c", field, &colon) != 2 ||
        colon != ':')
        return NoVerdict;
    // Any word other than PASS in front of the bar counts as a failure.
    return field == std::string_view("PASS") ? Pass : Fail;
}

bool IsNoteOfGap(const std::string& line) {
    Field word;
    return std::sscanf(line.c_str(), "< VARNOK: %s", word) == 1 &&
           std::ranges::any_of(std::array{"API", "Trace", "Pausing", "Resuming"},
                               [&](PCSZ gap) { return std::string_view(word).starts_with(gap); });
}

Totals CountPlainly(const std::vector<std::string>& lines) {
    Totals totals;
    std::string lastEntry;
    std::pair<std::string, Counter> early{"", NoVerdict};
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        Field field, keyword;
        if (std::sscanf(line->c_str(), "%*s %*s | %s %s", field, keyword) != 2) {
            totals.warning |= IsNoteOfGap(*line);
            continue;
        }
        const std::string label = std::string(field).substr(0, MaxLabelLength);
        // Names that `IsSameName` holds equal share one record, under the spelling seen first.
        const auto api = std::ranges::find_if(
            totals.apis, [&](const auto& known) { return IsSameName(known.first, label); });
        const bool known = api != totals.apis.end();
        if (std::string_view(keyword).starts_with("Entry")) {
            lastEntry = known ? api->first : label;
            ++totals.apis[lastEntry][Entries];
        } else if (std::string_view(keyword).starts_with("Exit") && line + 1 != lines.end()) {
            const Counter verdict = VerdictOf(line[1]);
            // The next line is used up only if it holds a verdict; otherwise the loop treats it as
            // a line in its own right.
            line += verdict != NoVerdict;
            // Before the first entry there is no record to count for, so the verdict is kept
            // aside; a later exit in that stretch replaces it.
            if (totals.apis.empty())
                early = {label, verdict};
            if (known)
                lastEntry.clear();
            if (known && verdict != NoVerdict)
                ++api->second[verdict];
        }
    }
    // The verdict kept from the top goes to the entry still open at the end: if the text starts
    // with A's passing exit and ends with A's entry, A gets one pass.
    if (early.second != NoVerdict && early.first == lastEntry)
        ++totals.apis[lastEntry][early.second];
    return totals;
}

Totals Summarize(std::string_view text, size_t bytesPerRead) {
    const auto readMore = [&](std::span<char> buffer) {
        // A count of 0 tells the parser that the text has ended.
        const size_t count = text.copy(buffer.data(), std::min(buffer.size(), bytesPerRead));
        text.remove_prefix(count);
        return count;
    };
    TraceSummary summary;
    Verify(!ParseTrace(readMore, summary), "any text can be summarized");
    Verify(std::ranges::is_sorted(summary.apis, {}, &ApiUsageRecord::Label), "labels are in order");

    Totals totals{{}, summary.warning};
    for (const ApiUsageRecord& api : summary.apis)
        totals.apis[api.label.get()] = {api.entries, api.pass, api.fail, api.indeterminate};
    return totals;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The input's length picks the read size, so a failure can be repeated: even lengths fill the
    // buffer as far as possible, while 301 bytes come 2 at a time.
    const size_t bytesPerRead = size % 2 == 0 ? SIZE_MAX : 1 + size % 300;
    Verify(Summarize(text, bytesPerRead) == CountPlainly(Lines(text)), "both ways agree");
    return 0;
}
