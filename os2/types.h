// The basic types of OS/2, its two pointer forms, and the way an entry point is declared.
#pragma once

#include <cstddef>
#include <cstdint>

// Ties a function or a variable to an ordinal of a module:
//
//     ENTRY(DOSCALLS, 257) APIRET DosClose(HFILE file);
//
// The tag becomes part of the symbol. Where that symbol is undefined the linker makes it an import;
// where the named module defines it, an export. An ordinal is therefore written down exactly once.
#define ENTRY(module, ordinal) [[gnu::abi_tag(#module "_" #ordinal)]]

// The same for a 16-bit entry: parameters are pushed first to last and the callee removes them.
// A module cannot call one directly; see Call16 in os2/lib/call16.h.
#define ENTRY16(module, ordinal) [[gnu::abi_tag(#module "_" #ordinal "_16")]]

#define OS2_PACKED __attribute__((packed))

// Format strings say %lX, so these are long wherever long has 32 bits. The 64-bit host compiles
// a few files too, for the build tools and for fuzzing.
#if __SIZEOF_LONG__ == 4
using LONG = long;
using ULONG = unsigned long;
#else
using LONG = int;
using ULONG = unsigned int;
#endif
using CHAR = char;
using UCHAR = unsigned char;
using BYTE = unsigned char;
using SHORT = short;
using USHORT = unsigned short;
using LONGLONG = long long;
using ULONGLONG = unsigned long long;

using BOOL = ULONG;
using BOOL32 = ULONG;
using BOOL16 = USHORT;
inline constexpr BOOL FALSE = 0;
inline constexpr BOOL TRUE = 1;

using APIRET = ULONG;
using APIRET16 = USHORT;

using PVOID = void*;
using PCVOID = const void*;
using PSZ = char*;
using PCSZ = const char*;
using PFN = void (*)();

using LHANDLE = ULONG;
using HFILE = LHANDLE;
using HMODULE = LHANDLE;
using PID = LHANDLE;
using TID = LHANDLE;
using SEL = USHORT;
inline constexpr LHANDLE NULLHANDLE = 0;

inline constexpr ULONG CCHMAXPATH = 260;
inline constexpr ULONG CCHMAXPATHCOMP = 256;

inline constexpr ULONG PageSize = 0x1000;

// The first 512 MB are tiled: selector (n << 3) | 7 addresses the n-th 64 KB.
inline constexpr ULONG TileSize = 0x10000;
inline constexpr ULONG TiledLimit = 0x20000000;

// A 16:16 pointer.
template <class T>
struct OS2_PACKED Far16 {
    USHORT offset;
    SEL selector;

    static constexpr Far16 FromBits(ULONG bits) { return {USHORT(bits), SEL(bits >> 16)}; }
    constexpr ULONG Bits() const { return ULONG(selector) << 16 | offset; }
    constexpr explicit operator bool() const { return Bits() != 0; }

    T* Flat() const { return reinterpret_cast<T*>(uintptr_t(selector >> 3) * TileSize + offset); }

    constexpr operator Far16<const void>() const { return {offset, selector}; }
};
using Pointer16 = Far16<const void>;
static_assert(sizeof(Pointer16) == 4);

template <class T>
Far16<T> ToFar16(T* flat) {
    const auto address = reinterpret_cast<uintptr_t>(flat);
    return flat ? Far16<T>{USHORT(address), SEL(address / TileSize << 3 | 7)} : Far16<T>{};
}

// The two forms of the interface. A structure that exists in both, and differs only in the form
// of its pointers and the width of its plain integers, is a template over one of these.
struct Form32 {
    template <class T>
    using Pointer = T*;
    using Int = LONG;
    using UInt = ULONG;
};

struct Form16 {
    template <class T>
    using Pointer = Far16<T>;
    using Int = SHORT;
    using UInt = USHORT;
};

template <class Form, class T>
using PointerIn = typename Form::template Pointer<T>;
