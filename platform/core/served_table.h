// The table of served entries, and how each unpacks its arguments. The build writes the rows.
#pragma once

#include <array>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>

#include "platform/core/gates.h"
#include "platform/core/local_info.h"

struct ServedEntry {
    enum class Form : BYTE { Gated32, Gated16, Direct };
    using Server [[gnu::regparm(1)]] = void (*)(CallerFrame&);

    Server serve; // first, for the gates
    Form form;
    const char* module = "";
    ULONG ordinal = 0;
    const char* name = "";
    [[gnu::regparm(1)]] ULONG (*direct)(ULONG) = nullptr;
};

extern const std::span<const ServedEntry> ServedEntries;

// Makes the code through which guest code reaches `entry`, and returns its flat address.
ULONG MakeStub(const ServedEntry& entry);

namespace unpacking {

template <class T>
inline constexpr bool IsFar16 = false;
template <class T>
inline constexpr bool IsFar16<Far16<T>> = true;

template <class T>
T Load(const BYTE* from) {
    T value;
    std::memcpy(&value, from, sizeof value);
    if constexpr (IsFar16<T>)
        value.selector = ReachableSelector(value.selector);
    return value;
}

// Arguments fill whole stack slots: 32-bit ones last to first, 16-bit ones first to last.
template <bool Is16Bit, class... Parameters>
struct Layout {
    static constexpr ULONG Slot = Is16Bit ? 2 : 4;
    static constexpr std::array<ULONG, sizeof...(Parameters)> Sizes{
        (sizeof(Parameters) + Slot - 1) / Slot * Slot...};

    static constexpr ULONG Sum(size_t count) {
        return count ? Sizes[count - 1] + Sum(count - 1) : 0;
    }
    static constexpr ULONG Bytes = Sum(sizeof...(Parameters));

    template <size_t Index>
    static constexpr ULONG Offset = Is16Bit ? Bytes - Sum(Index + 1) : Sum(Index);
};

inline void SetLowWord(ULONG& target, ULONG value) {
    target = (target & 0xFFFF0000) | USHORT(value);
}

template <bool Is16Bit, class Result>
void SetResult(SavedRegisters& registers, Result result) {
    static_assert(sizeof result <= sizeof(ULONG));
    ULONG bits;
    if constexpr (std::is_class_v<Result>)
        bits = result.Bits();
    else
        bits = ULONG(result);

    if constexpr (Is16Bit) {
        SetLowWord(registers.eax, bits);
        if constexpr (sizeof result == sizeof(ULONG))
            SetLowWord(registers.edx, bits >> 16);
    } else {
        registers.eax = bits;
    }
}

// Moves the return address up over the arguments, so that a plain far return removes them.
inline void RemoveArguments16(CallerFrame& frame, ULONG bytes) {
    const ULONG returnAddress = frame.returnAddress;
    BYTE* slot = frame.Arguments() + bytes - sizeof returnAddress;
    std::memcpy(slot, &returnAddress, sizeof returnAddress);
    frame.finalStack16 = reinterpret_cast<ULONG>(slot);
}

template <bool Is16Bit, class Result, class... Parameters>
[[gnu::always_inline]] inline void Call(Result (*function)(Parameters...), CallerFrame& frame) {
    using Arguments = Layout<Is16Bit, Parameters...>;
    const auto call = [&]<size_t... Index>(std::index_sequence<Index...>) {
        return function(Load<Parameters>(frame.Arguments() + Arguments::template Offset<Index>)...);
    };
    if constexpr (std::is_void_v<Result>)
        call(std::index_sequence_for<Parameters...>{});
    else
        SetResult<Is16Bit>(frame.registers, call(std::index_sequence_for<Parameters...>{}));
    if constexpr (Is16Bit)
        RemoveArguments16(frame, Arguments::Bytes);
}

template <auto Function, bool Is16Bit>
[[gnu::regparm(1)]] void Serve(CallerFrame& frame) {
    Call<Is16Bit>(Function, frame);
}

} // namespace unpacking

// A function that takes its argument in EAX is called as it is, on the caller's stack.
template <auto Function>
constexpr ServedEntry Served32(const char* module = "", ULONG ordinal = 0, const char* name = "") {
    if constexpr (std::is_same_v<decltype(Function), decltype(ServedEntry::direct)>)
        return {nullptr, ServedEntry::Form::Direct, module, ordinal, name, Function};
    else
        return {unpacking::Serve<Function, false>, ServedEntry::Form::Gated32, module, ordinal,
                name};
}

template <auto Function>
constexpr ServedEntry Served16(const char* module, ULONG ordinal, const char* name) {
    return {unpacking::Serve<Function, true>, ServedEntry::Form::Gated16, module, ordinal, name};
}
