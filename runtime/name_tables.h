// The names that a trace shows beside numbers.
#pragma once

#include <algorithm>
#include <span>

#include "runtime/type_id.h"

// These answer "Unknown" where they have no name.
PCSZ LookUpTypeName(TypeId type);
PCSZ LookUpErrorName(ULONG code);
PCSZ LookUpPmErrorName(ULONG code);
PCSZ LookUpSeverityName(ULONG severity);

// Null where there is no name.
PCSZ LookUpMessageName(ULONG id);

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

consteval NameTable InOrder(NameTable table) {
    if (!std::ranges::is_sorted(table, {}, &NamedNumber::number))
        __builtin_trap();
    return table;
}
