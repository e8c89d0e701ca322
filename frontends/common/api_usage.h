// How often each API of a trace was called, and with what results.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "os2/types.h"

inline constexpr size_t MaxLabelLength = 111;

struct ApiUsageRecord {
    std::unique_ptr<char[]> label; // ends with a zero; null in an empty slot
    ULONG labelLength = 0;
    ULONG hash = 0;

    ULONG entries = 0;
    ULONG pass = 0;
    ULONG fail = 0;
    ULONG indeterminate = 0;

    std::string_view Label() const { return {label.get(), labelLength}; }
};

// A hash table of records, in which labels that differ only in case are the same.
struct ApiUsageTable {
    std::unique_ptr<ApiUsageRecord[]> slots;
    size_t capacity = 0; // a power of two
    size_t count = 0;
};

ApiUsageRecord* FindApiUsage(ApiUsageTable& table, std::string_view label);

// For a label that is not in the table. Other records may move. Null when memory runs out.
ApiUsageRecord* InsertApiUsage(ApiUsageTable& table, std::string_view label);

// Puts the records in byte order of their labels, after which they can no longer be looked up.
std::span<const ApiUsageRecord> SortApiUsage(ApiUsageTable& table);

// "Dos32Write (1 Pass, 2 No Return)"
std::string DescribeApiUsage(const ApiUsageRecord& record);
