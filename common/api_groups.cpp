#include "common/api_groups.h"

#include <algorithm>
#include <bit>

#include "common/names.h"

namespace {

constexpr std::string_view All = "ALL";
constexpr std::string_view Negation = "NO";

// Takes the next token that is not empty off the list. An empty result is the end.
std::string_view TakeToken(std::string_view& list) {
    list.remove_prefix(std::min(list.find_first_not_of(','), list.size()));
    const std::string_view token(list.data(), std::min(list.find(','), list.size()));
    list.remove_prefix(token.size());
    return token;
}

ULONG BitOfGroup(const ApiGroupTable& table, std::string_view name) {
    for (size_t i = 0; i < table.names.size(); ++i) {
        if (IsSameName(table.names[i], name))
            return ULONG(1) << i;
    }
    return 0;
}

std::string Complaint(const ApiGroupTable& table, PCSZ circumstance, std::string_view token) {
    std::string message = "Invalid API group in -";
    message += table.letter;
    message += " command line option argument";
    return message.append(circumstance).append(": ").append(token);
}

} // namespace

void PrintApiGroups(std::string& text, const ApiGroupTable& table, ULONG mask) {
    const size_t start = text.size();
    const bool listAbsent =
        2 * size_t(std::popcount(mask & table.AllGroups())) >= table.names.size();
    if (listAbsent)
        text += All;
    for (size_t i = 0; i < table.names.size(); ++i) {
        const bool present = mask >> i & 1;
        if (present == listAbsent)
            continue;
        if (text.size() > start)
            text += ',';
        if (listAbsent)
            text += Negation;
        text += table.names[i];
    }
}

std::string ParseApiGroups(const ApiGroupTable& table, std::string_view list, ULONG& mask) {
    std::string_view token = TakeToken(list);
    const bool allFirst = IsSameName(token, All);
    if (allFirst) {
        mask = table.AllGroups();
        token = TakeToken(list);
    }
    for (; !token.empty(); token = TakeToken(list)) {
        std::string_view name = token;
        const bool negated =
            name.size() >= Negation.size() && IsSameName({name.data(), Negation.size()}, Negation);
        if (negated)
            name.remove_prefix(Negation.size());

        const ULONG bit = BitOfGroup(table, name);
        if (!bit)
            return Complaint(table, "", token);
        if (allFirst && !negated)
            return Complaint(table, " when ALL specified first", token);
        if (negated && !allFirst)
            return Complaint(table, " when ALL not specified first", token);
        mask = negated ? mask & ~bit : mask | bit;
    }
    return {};
}
