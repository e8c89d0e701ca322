#include "runtime/name_tables.h"

namespace {

constexpr PCSZ Unknown = "Unknown";

#define OWN_NAME(number, type, form) #type,
#define SPELLING(number, type, text, form) text,
constexpr PCSZ TypeNameTable[] = {TRACED_TYPES(OWN_NAME, SPELLING)};

constexpr NamedNumber PmSeverityNames[] = {
    {0x00, "SEVERITY_NOERROR"}, {0x04, "SEVERITY_WARNING"},       {0x08, "SEVERITY_ERROR"},
    {0x0C, "SEVERITY_SEVERE"},  {0x10, "SEVERITY_UNRECOVERABLE"},
};

// In a table in order an entry whose number is its index is the one, as for most small codes.
PCSZ Find(NameTable table, ULONG number, PCSZ otherwise) {
    if (number < table.size() && table[number].number == number)
        return table[number].name;
    const auto found = std::ranges::lower_bound(table, number, {}, &NamedNumber::number);
    return found != table.end() && found->number == number ? found->name : otherwise;
}

PCSZ FindError(NameTable table, ULONG code) {
    const PCSZ name = Find(table, code, nullptr);
    return name ? name : Find(NetworkErrorNameTable, code, Unknown);
}

constexpr PaddedTypeName Padded(std::string_view name) {
    PaddedTypeName padded{};
    if (name.size() >= sizeof padded.text)
        __builtin_trap(); // a longer name needs more room in every entry
    std::ranges::copy(name, padded.text);
    padded.text[sizeof padded.text - 1] = char(name.size());
    return padded;
}

} // namespace

constinit const PaddedTypeName PaddedTypeNames[] = {
#define PADDED_NAME(number, type, form) Padded(#type),
#define PADDED_SPELLING(number, type, text, form) Padded(text),
    TRACED_TYPES(PADDED_NAME, PADDED_SPELLING) Padded(Unknown)};
#undef PADDED_NAME
#undef PADDED_SPELLING
constinit const ULONG PaddedTypeNameCount = std::size(PaddedTypeNames) - 1;

PCSZ LookUpTypeName(TypeId type) {
    return ULONG(type) < std::size(TypeNameTable) ? TypeNameTable[ULONG(type)] : Unknown;
}

PCSZ LookUpErrorName(ULONG code) {
    return FindError(ErrorNameTable, code);
}

PCSZ LookUpPmErrorName(ULONG code) {
    return FindError(PmErrorNameTable, code);
}

PCSZ LookUpSeverityName(ULONG severity) {
    return Find(InOrder(PmSeverityNames), severity, Unknown);
}

PCSZ LookUpMessageName(ULONG id) {
    return Find(MessageNameTable, id, nullptr);
}
