// The API group tables, and the text form of a set of groups.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/api_group_bits.h"
#include "os2/types.h"

struct ApiGroupTable {
    PCSZ library;
    char letter;                 // of the command line option
    std::span<const PCSZ> names; // in bit order

    constexpr ULONG AllGroups() const { return (ULONG(1) << names.size()) - 1; }
};

#define GROUP_NAME(name) #name,
inline constexpr PCSZ DosGroupNames[] = {DOS_API_GROUPS(GROUP_NAME)};
inline constexpr PCSZ GpiGroupNames[] = {GPI_API_GROUPS(GROUP_NAME)};
inline constexpr PCSZ WinGroupNames[] = {WIN_API_GROUPS(GROUP_NAME)};
#undef GROUP_NAME

inline constexpr ApiGroupTable DosApiGroupTable{"DOSCALLS", 'D', DosGroupNames};
inline constexpr ApiGroupTable GpiApiGroupTable{"PMGPI", 'G', GpiGroupNames};
inline constexpr ApiGroupTable WinApiGroupTable{"PMWIN", 'W', WinGroupNames};

// Appends the shorter of the two forms: "DEV,FILE" or "ALL,NOSIG".
void PrintApiGroups(std::string& text, const ApiGroupTable& table, ULONG mask);

// Applies a list in either form to `mask`: names add to it, and ALL starts it afresh. Returns the
// message for a list that is not valid, and otherwise an empty string.
[[nodiscard]] std::string ParseApiGroups(const ApiGroupTable& table, std::string_view list,
                                         ULONG& mask);
