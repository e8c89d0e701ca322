#include "tests/hostile/trace_grammar.h"

#include <algorithm>
#include <map>
#include <regex>
#include <unordered_map>

namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view DetailPrefix = "          | ";
constexpr std::string_view FormatterNote = "< VARNOK: Format";
constexpr size_t MostReports = 10;
constexpr size_t ReportedLength = 300;

std::string AnyOf(std::initializer_list<std::string> patterns) {
    std::string any;
    for (const std::string& pattern : patterns)
        any += (any.empty() ? "(" : "|") + pattern;
    return any + ")";
}

// It is written for the shapes that ShapeOf gives.
std::regex Grammar() {
    const std::string number = "0x0+([:.](0x)?0+)?";
    const std::string code = number + R"(( \(\w+ 0+:0+\))?)";
    const std::string value = AnyOf({"NULL", R"("")", "[0:/]+", number + R"( \(\w+\))", code,
                                     number + R"( \[(""|)" + code + R"(( = "")?)\])"});
    const std::string label = R"([\w.]+( \w+)*(\[ -?0+ \])?( \w+)*)";
    const std::string pair = R"( ?\w+ (= +)?)" + number;
    const std::string contents = AnyOf({
        label + ": ?",
        "(" + label + "(:| =) )?" + value,
        label + ":( " + number + ")+",
        "(" + label + ": )?" + pair + "(, " + pair + ")+",
        number + ":? ( " + number + ")*",
        number + R"(: (( 00)+ +\.| +))",
        R"( +\|-+\w+-+\|  \|-+\w+-+\|)",
        "-- More --",
    });
    const std::string result = R"(Return code: [\w *]+ = )" + number;
    const std::string detail = AnyOf({R"(Parameter 0+: [\w *]+ = )" + value, result,
                                      "Stack Dump:", "API entry at [0:.]+, exit at [0:.]+",
                                      "(  )+(?!Parameter)" + contents});
    return std::regex(AnyOf({
        "",
        R"(0000 0000 \| \w+ (Exit|Entry, Return Address = )" + code + ")",
        R"( {5}(PASS|FAIL) \| )" +
            AnyOf({R"(Return code: -?0+ \([\w ]+\))", result + R"((, Error ID = [^|]*\))?)"}),
        R"( {10}\| )" + detail,
        "< VARNOK: [^|]* >",
        value,
    }));
}

bool IsHexDigit(char character) {
    return (character >= '0' && character <= '9') || (character >= 'A' && character <= 'F');
}

// Where the character column of a dump begins, or npos in any other line.
size_t CharacterColumn(std::string_view line) {
    constexpr size_t HexColumnsWidth = 3 * 16 + 2;
    const size_t address = line.find_first_not_of(" |");
    const size_t bytes = line.find(":  ", address);
    const bool isDump = bytes != line.npos && line.substr(address, 2) == "0x" &&
                        bytes - address <= std::string_view("0x0000:0000").size() &&
                        line.substr(bytes + 3, 2) != "0x";
    return isDump ? bytes + 2 + HexColumnsWidth : line.npos;
}

// The line with its numbers as zeros, its string emptied and a dump's characters as one dot. There
// are few shapes, so that few need matching.
std::string ShapeOf(std::string_view line) {
    std::string shape(line);
    const size_t open = line.find('"');
    const size_t close = line.rfind('"');
    const auto runsOn = [&](std::string ending) {
        return line.find(ending.append(DetailPrefix), open + 1) != line.npos;
    };
    if (const size_t column = CharacterColumn(line); column < line.size())
        shape.replace(column, line.npos, ".");
    else if (open != close && !runsOn("\"") && !runsOn("\"]"))
        shape.erase(open + 1, close - open - 1);

    for (auto word = shape.begin(); word != shape.end();) {
        const auto end = std::find_if_not(word, shape.end(), IsHexDigit);
        const bool isWhole =
            (word == shape.begin() || !std::isalpha(word[-1]) || word[-1] == 'x') &&
            (end == shape.end() || !std::isalpha(*end));
        if (isWhole)
            std::fill(word, end, '0');
        word = end == word ? end + 1 : end;
    }
    return shape;
}

// Strings are written as they are, line feeds and all, and a wild pointer may even lead to the
// trace's own buffer, whose line ends then have two carriage returns. So a line with a string goes
// on until the next thing that can only be the start of a line.
size_t LineLength(std::string_view text) {
    size_t end = text.find(LineEnd);
    const size_t open = text.substr(0, end).find('"');
    if (open == text.npos || CharacterColumn(text.substr(0, end)) != text.npos)
        return end;
    for (; end != text.npos; end = text.find(LineEnd, end + 1)) {
        const std::string_view next = text.substr(end + LineEnd.size());
        const bool startsRecord =
            next.starts_with("\r\n< ") || (next.starts_with(LineEnd) && next.find(" | ") == 11);
        if (end > open + 1 && text[end - 1] != '\r' &&
            (next.empty() || next.starts_with(DetailPrefix) || startsRecord))
            break;
    }
    return end;
}

} // namespace

std::vector<std::string> MalformedLines(std::string_view records) {
    static const std::regex grammar = Grammar();
    std::unordered_map<std::string, bool> isWellFormed;
    std::map<std::string_view, bool> completesLine;
    std::vector<std::string> reports;
    std::string_view previous;
    std::string_view heading;

    while (!records.empty() && reports.size() < MostReports) {
        const std::string_view line = records.substr(0, LineLength(records));
        records.remove_prefix(std::min(records.size(), line.size() + LineEnd.size()));
        if (previous.empty())
            heading = line;

        const auto [known, isNew] = isWellFormed.try_emplace(ShapeOf(line));
        if (isNew)
            known->second = std::regex_match(known->first, grammar);

        // A bare value stands only after the note that names a formatter, and a formatter that
        // completes its caller's line does so always.
        const bool isValue = line.starts_with("0x") || line.starts_with("NULL");
        const bool isExpected =
            previous.starts_with(FormatterNote)
                ? completesLine.emplace(previous, isValue).first->second == isValue
                : !isValue;
        if (!known->second || !isExpected)
            reports.push_back(std::string(heading) + ": " += line.substr(0, ReportedLength));
        previous = line;
    }
    return reports;
}
