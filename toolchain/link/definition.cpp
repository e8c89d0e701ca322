/*
 * Turns the text of a module definition into entries of a Definition, one statement per line.
 * ReadDefinition splits a line into words and hands them to ReadStatement, which picks the action
 * by keyword and operand count. Errors from the helpers are exceptions without a position;
 * ReadDefinition catches them and puts the origin and line number in front. Statements add to what
 * the Definition already holds, so several texts can be read into one.
 */
#include "toolchain/link/definition.h"

#include <iomanip>
#include <span>
#include <sstream>

namespace {

using Words = std::span<const std::string>;

// A semicolon starts a comment only where a word would begin: "a;b" stays one word, and a quoted
// word may hold spaces or semicolons.
std::vector<std::string> SplitWords(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; (stream >> std::ws).peek() != ';' && stream >> std::quoted(word);)
        words.push_back(word);
    return words;
}

// Base 0 accepts C notation, so "0x10" is 16 and "010" is 8. Trailing characters and values that
// do not fit ULONG are refused.
ULONG ParseNumber(const std::string& word) {
    char* end = nullptr;
    const unsigned long number = std::strtoul(word.c_str(), &end, 0);
    if (word.empty() || *end || number != ULONG(number))
        Fail("not a number: " + word);
    return number;
}

// Zero is refused because an Import with ordinal 0 is one by name.
ULONG ParseOrdinal(const std::string& word) {
    const ULONG ordinal = ParseNumber(word);
    if (ordinal == 0 || ordinal > 0xFFFF)
        Fail("not an ordinal: " + word);
    return ordinal;
}

void AddExport(Definition& definition, ULONG ordinal, std::variant<std::string, Import> target) {
    if (!definition.exports.emplace(ordinal, std::move(target)).second)
        Fail("ordinal " + std::to_string(ordinal) + " is exported twice");
}

// Needs at least one word, which ReadStatement checks. LIBRARY replaces the default flags, which
// are those of a program, and attributes are then added. WINDOWCOMPAT changes nothing, as the
// defaults already include it.
void ReadHeading(Definition& definition, bool library, Words words) {
    definition.name = words[0];
    if (library)
        definition.flags = LxInstanceData | LxLibrary;
    for (const std::string& word : words.subspan(1)) {
        if (library && word == "INITINSTANCE")
            definition.flags |= LxInitInstance;
        else if (library && word == "TERMINSTANCE")
            definition.flags |= LxTermInstance;
        else if (!library && word == "WINDOWAPI")
            definition.flags |= LxWindowApi;
        else if (library || word != "WINDOWCOMPAT")
            Fail("unknown attribute " + word);
    }
}

// FIRST[-LAST][=TARGET]
void ReadForwarders(Definition& definition, const std::string& module, const std::string& word) {
    // "5-8=20" exports 5 to 8 as the module's ordinals 20 to 23. Without "=", the targets start at
    // the first ordinal itself. A missing separator gives npos, with which substr takes the whole
    // text.
    const size_t equals = word.find('=');
    const std::string range = word.substr(0, equals);
    const size_t dash = range.find('-');
    const std::string first = range.substr(0, dash);
    const ULONG last = ParseOrdinal(dash == range.npos ? first : range.substr(dash + 1));

    // A target given by name has ordinal 0 and cannot be counted upwards, so it is refused for a
    // range.
    Import target = ParseImport(module, equals == word.npos ? first : word.substr(equals + 1));
    if (last < ParseOrdinal(first) || (dash != range.npos && target.ordinal == 0))
        Fail("not a range of forwarders: " + word);
    for (ULONG ordinal = ParseOrdinal(first); ordinal <= last; ++ordinal, ++target.ordinal)
        AddExport(definition, ordinal, target);
}

void ReadStatement(Definition& definition, const std::string& keyword, Words words) {
    const size_t count = words.size();
    if ((keyword == "LIBRARY" || keyword == "NAME") && count >= 1) {
        ReadHeading(definition, keyword == "LIBRARY", words);
    } else if (keyword == "DESCRIPTION" && count == 1) {
        definition.description = words[0];
    } else if (keyword == "STACKSIZE" && count == 1) {
        definition.stackSize = ParseNumber(words[0]);
    } else if (keyword == "ENTRY" && count == 1) {
        definition.entry = words[0];
    } else if (keyword == "EXPORT" && (count == 2 || count == 3)) {
        AddExport(definition, ParseOrdinal(words[0]), words[1]);
        if (count == 3)
            definition.entryNames.emplace(ParseOrdinal(words[0]), words[2]);
    } else if (keyword == "FORWARD" && count >= 2) {
        for (const std::string& word : words.subspan(1))
            ReadForwarders(definition, words[0], word);
    } else if (keyword == "NAMED" && count >= 2 && count % 2 == 0) {
        // Whether the ordinals are exported is not checked here but in MakeExports, so NAMED may
        // precede the exports it names.
        for (size_t i = 0; i < count; i += 2)
            definition.entryNames.emplace(ParseOrdinal(words[i]), words[i + 1]);
    } else {
        Fail("not a statement: " + keyword + " with " + std::to_string(count) + " operands");
    }
}

} // namespace

void ReadDefinition(Definition& definition, const std::string& text, const std::string& origin) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            if (const auto words = SplitWords(line); !words.empty())
                ReadStatement(definition, words[0], Words(words).subspan(1));
        } catch (const std::runtime_error& error) {
            Fail(origin + ":" + std::to_string(number) + ": " + error.what());
        }
    }
}

// A leading digit commits the entry to being an ordinal, so "12abc" fails instead of becoming a
// name. The cast to BYTE keeps isdigit defined for characters above 127.
Import ParseImport(const std::string& module, const std::string& entry) {
    if (std::isdigit(BYTE(entry[0])))
        return {module, ParseOrdinal(entry), {}};
    return {module, 0, entry};
}
