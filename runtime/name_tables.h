// The names that a trace shows beside numbers.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include "runtime/type_id.h"

// These answer "Unknown" where they have no name.
PCSZ LookUpTypeName(TypeId type);
PCSZ LookUpErrorName(ULONG code);
PCSZ LookUpPmErrorName(ULONG code);
PCSZ LookUpSeverityName(ULONG severity);

// Null where there is no name.
PCSZ LookUpMessageName(ULONG id);

// A type's name as a piece of a Write. Every parameter line has one, so the names lie padded, each
// with its length in its last byte: a copy of the padded name needs no search for its end.
struct TypeName {
    TypeId type;
};

struct PaddedTypeName {
    char text[40];
};
extern const PaddedTypeName PaddedTypeNames[];
extern const ULONG PaddedTypeNameCount; // and one more, at this index, that says "Unknown"

inline char* Append(char* out, TypeName name) {
    const ULONG index = std::min(ULONG(name.type), PaddedTypeNameCount);
    const char* const text = PaddedTypeNames[index].text;
    const ULONG length = BYTE(text[sizeof PaddedTypeName::text - 1]);
    __builtin_memcpy(out, text, 16);
    if (length > 16)
        __builtin_memcpy(out + 16, text + 16, sizeof PaddedTypeName::text - 16);
    return out + length;
}

// The tables behind them, each in the order of its numbers.

struct NamedNumber {
    ULONG number;
    PCSZ name;
};
using NameTable = std::span<const NamedNumber>;

extern const NameTable ErrorNameTable;
extern const NameTable PmErrorNameTable;
extern const NameTable NetworkErrorNameTable; // these codes come from both kinds of API
extern const NameTable MessageNameTable;

// Each number once: a lookup may then take the first entry that has it.
consteval NameTable InOrder(NameTable table) {
    if (std::ranges::adjacent_find(table, std::ranges::greater_equal{}, &NamedNumber::number) !=
        table.end())
        __builtin_trap();
    return table;
}

// Whether the table gives the number this name, as the code that returns it calls it.
consteval bool Names(NameTable table, ULONG number, std::string_view name) {
    const auto found = std::ranges::lower_bound(table, number, {}, &NamedNumber::number);
    return found != table.end() && found->number == number && found->name == name;
}
