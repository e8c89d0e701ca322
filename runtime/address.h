// A pointer of the traced program.
#pragma once

#include <cstddef>

#include "os2/memory.h"
#include "os2/types.h"

// It remembers its form, flat or 16:16, so one formatter body serves both. It cannot be followed:
// the only way to what it points at is through runtime/caller_memory.h.
class Address {
public:
    constexpr Address(std::nullptr_t = nullptr) {}
    template <class T>
    Address(T* pointer) : bits(reinterpret_cast<ULONG>(pointer)) {}
    template <class T>
    constexpr Address(Far16<T> pointer) : bits(pointer.Bits()), is16(true) {}

    static Address FromBits(ULONG bits, bool is16) {
        return is16 ? Address(Pointer16::FromBits(bits)) : Address(reinterpret_cast<PCVOID>(bits));
    }

    explicit operator bool() const { return bits != 0; }
    bool Is16() const { return is16; }
    ULONG Bits() const { return bits; }

    // The system turns a 16:16 pointer into a flat one: tiling does not hold for every selector,
    // such as that of each thread's own local information segment.
    ULONG Linear() const { return is16 ? DosSelToFlat(bits) : bits; }

    // The same place in the flat form.
    Address Flat() const { return FromBits(Linear(), false); }

    // A 16:16 address goes on into the next tile. The sum is null where it would wrap round, and
    // null stays null, so a walk by offsets always moves forward and comes to an end.
    Address operator+(ULONG offset) const;
    Address& operator+=(ULONG offset) { return *this = *this + offset; }

private:
    ULONG bits = 0;
    bool is16 = false;
};

// Too large for any probe to accept.
inline constexpr ULONG ImpossibleSize = 0xFFFFFFFF;

// The product, or ImpossibleSize where it would overflow.
constexpr ULONG SizeOfArray(ULONG count, ULONG elementSize) {
    ULONG size = 0;
    return __builtin_mul_overflow(count, elementSize, &size) ? ImpossibleSize : size;
}
