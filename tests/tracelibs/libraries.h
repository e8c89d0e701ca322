// The 21 trace libraries, with the sizes of their export tables.
#pragma once

#include <ostream>

struct Library {
    const char* name;
    const char* system;
    bool isRedirected;
    int wrappers;
    int entries;
    int highestOrdinal;
};

inline constexpr Library Libraries[]{
    {"ZZDOSZZZ", "DOSCALLS", true, 377, 944, 1117},
    {"ZZVIOZZZ", "VIOCALLS", true, 58, 76, 76},
    {"ZZMOUZZZ", "MOUCALLS", true, 25, 28, 30},
    {"ZZKBDZZZ", "KBDCALLS", true, 20, 25, 25},
    {"ZZPIPZZZ", "NAMPIPES", true, 14, 14, 14},
    {"ZZQUEZZZ", "QUECALLS", true, 16, 16, 16},
    {"ZZM", "MSG", true, 7, 9, 9},
    {"ZZN", "NLS", true, 8, 8, 8},
    {"ZZSESZ", "SESMGR", true, 9, 40, 41},
    {"ZZMONZZZ", "MONCALLS", true, 5, 5, 5},
    {"ZZGPI", "PMGPI", false, 554, 641, 730},
    {"ZZSPL", "PMSPL", false, 118, 243, 625},
    {"ZZSHLZZ", "PMSHAPI", false, 74, 147, 213},
    {"ZZDRGZ", "PMDRAG", false, 75, 76, 76},
    {"ZZHLPZZ", "HELPMGR", false, 27, 75, 90},
    {"ZZPBDZ", "PMBIDI", false, 16, 55, 999},
    {"ZZWP", "PMWP", false, 27, 379, 513},
    {"ZZPIC", "PMPIC", false, 4, 8, 13},
    {"ZZPVPZ", "PMVIOP", false, 1, 73, 122},
    {"ZZCTLZ", "PMCTLS", false, 6, 287, 301},
    {"ZZMRGZZ", "PMMERGE", false, 3, 1039, 10021},
};

// CTest names a test after this.
inline void PrintTo(const Library& library, std::ostream* out) {
    *out << library.name;
}
