#include "frontends/common/api_usage.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "common/names.h"
#include "frontends/common/text_words.h"
#include "os2/lib/format_string.h"

namespace {

ULONG HashIgnoringCase(std::string_view label) {
    constexpr TextWord CaseBits = EachByte('a' - 'A');
    constexpr ULONG GoldenRatio = 0x9E3779B1;
    ULONG hash = label.size();
    const auto mix = [&](TextWord word) {
        hash = (hash ^ (word | CaseBits)) * GoldenRatio;
        hash ^= hash >> 15;
    };
    if (label.size() < sizeof(TextWord))
        std::ranges::for_each(label, [&](char letter) { mix(BYTE(letter)); });
    else
        ForEachWord(label.size(), [&](size_t at) { mix(WordAt(&label[at])); });
    return hash * GoldenRatio >> 7;
}

// Nearly always the two are spelt alike, which is quicker to see.
bool IsSameLabel(std::string_view one, std::string_view other) {
    const bool comparable = one.size() == other.size() && one.size() >= sizeof(TextWord);
    return (comparable && AreSameWords(one.data(), other.data(), one.size())) ||
           IsSameName(one, other);
}

// The slot that holds the label, or else the empty one where it belongs.
ApiUsageRecord& SlotOf(ApiUsageTable& table, std::string_view label, ULONG hash) {
    for (size_t at = hash;; ++at) {
        ApiUsageRecord& slot = table.slots[at & (table.capacity - 1)];
        if (!slot.label || (slot.hash == hash && IsSameLabel(slot.Label(), label)))
            return slot;
    }
}

bool Grow(ApiUsageTable& table) {
    constexpr size_t FirstCapacity = 16;
    ApiUsageTable grown{nullptr, std::max(2 * table.capacity, FirstCapacity), table.count};
    grown.slots.reset(new (std::nothrow) ApiUsageRecord[grown.capacity]);
    if (!grown.slots)
        return false;
    for (ApiUsageRecord& record : std::span(table.slots.get(), table.capacity)) {
        if (record.label)
            SlotOf(grown, record.Label(), record.hash) = std::move(record);
    }
    table = std::move(grown);
    return true;
}

} // namespace

[[gnu::flatten]] ApiUsageRecord* FindApiUsage(ApiUsageTable& table, std::string_view label) {
    if (table.count == 0)
        return nullptr;
    ApiUsageRecord& slot = SlotOf(table, label, HashIgnoringCase(label));
    return slot.label ? &slot : nullptr;
}

ApiUsageRecord* InsertApiUsage(ApiUsageTable& table, std::string_view label) {
    std::unique_ptr<char[]> copy(new (std::nothrow) char[label.size() + 1]{});
    if (!copy || (2 * table.count >= table.capacity && !Grow(table)))
        return nullptr;
    label.copy(copy.get(), label.size());
    const ULONG hash = HashIgnoringCase(label);
    ++table.count;
    return &(SlotOf(table, label, hash) = {std::move(copy), ULONG(label.size()), hash});
}

std::span<const ApiUsageRecord> SortApiUsage(ApiUsageTable& table) {
    const std::span slots(table.slots.get(), table.capacity);
    std::partition(slots.begin(), slots.end(),
                   [](const ApiUsageRecord& slot) { return bool(slot.label); });
    const std::span records = slots.first(table.count);
    std::ranges::sort(records, {}, &ApiUsageRecord::Label);
    return records;
}

std::string DescribeApiUsage(const ApiUsageRecord& record) {
    // A wrapped file can hold more exits than entries.
    const ULONG returned = record.pass + record.fail + record.indeterminate;
    const std::pair<unsigned, PCSZ> results[] = {
        {record.pass, "Pass"},
        {record.fail, "Fail"},
        {record.indeterminate, "Indeterminate"},
        {record.entries - std::min(returned, record.entries), "No Return"}};

    std::string counts;
    for (const auto& [count, name] : results) {
        if (count != 0)
            counts += Formatted("%s%u %s", counts.empty() ? "" : ", ", count, name);
    }
    return Formatted("%s (%s)", record.label.get(), counts.c_str());
}
