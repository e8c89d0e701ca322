// The one door to the traced program's memory: nothing is read before a probe has accepted it.
//
// For use inside a record only, because the probes remember their last answer until the next one.
#pragma once

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

#include "runtime/address.h"

// No bytes at all are readable where the first byte would be.
bool IsReadable(Address address, ULONG size);

// Called as each record begins: the program may have freed memory since the last one.
void ForgetProbes();

// The string at `address`. It ends at its zero, after `limit` characters, or where memory does.
std::string_view TextAt(Address address, ULONG limit = ImpossibleSize);

// A T in the program's memory, of which `size` bytes are known to be readable. That may be less
// than a T, where a size field or a buffer's length says so, or more, where others follow it.
template <class T>
struct View {
    using Type = T;

    Address address;
    ULONG size = 0;

    explicit operator bool() const { return size != 0; }
    bool IsWhole() const { return size >= sizeof(T); }

    // What lies `offset` bytes further on, with those of the bytes that are left.
    template <class Other = T>
    View<Other> At(ULONG offset) const {
        return {address + offset, size - std::min(offset, size)};
    }

    // An element of an array, whose declared length does not matter. T may be the element type.
    auto Element(ULONG index) const {
        using ElementType = std::remove_extent_t<T>;
        return At<ElementType>(SizeOfArray(index, sizeof(ElementType)));
    }

    std::span<const UCHAR> Bytes() const {
        return {reinterpret_cast<const UCHAR*>(address.Linear()), size};
    }

    // A copy, or zeros unless all of it is there.
    auto Value() const {
        std::remove_const_t<T> value{};
        if (IsWhole())
            std::memcpy(&value, reinterpret_cast<PCVOID>(address.Linear()), sizeof value);
        return value;
    }
};

// The same bytes as another type.
template <class Other, class T>
View<Other> As(View<T> view) {
    return {view.address, view.size};
}

// The view is empty when the probe fails.
template <class T>
View<T> Read(Address address, ULONG size = sizeof(T)) {
    return {address, IsReadable(address, size) ? size : 0};
}

// For a structure that begins with its own size. That field counts as inside, whatever it says.
template <class T, class Size, class Holder>
View<T> Read(Address address, Size Holder::*) {
    const View<Size> size = Read<Size>(address);
    return size ? Read<T>(address, std::max<ULONG>(size.Value(), sizeof(Size))) : View<T>{address};
}

// For a structure whose head tells how many bytes follow it: tailSize(View<T>) is that number.
template <class T, class TailSize>
View<T> ReadWithTail(Address address, ULONG headSize, TailSize tailSize) {
    const View<T> head = Read<T>(address, headSize);
    if (!head)
        return head;
    return Read<T>(address, headSize + std::min<ULONG>(tailSize(head), ImpossibleSize - headSize));
}

// The pointer stored in a slot, which has the form of the slot's own address. Null if unreadable.
inline Address PointerAt(Address slot) {
    return Address::FromBits(Read<ULONG>(slot).Value(), slot.Is16());
}

#define VIEWED_TYPE(view) typename std::remove_cvref_t<decltype(view)>::Type
#define MEMBER_TYPE(view, member)                                                                  \
    std::remove_cvref_t<decltype(std::declval<VIEWED_TYPE(view)>().member)>
#define MEMBER_OFFSET(view, member) offsetof(VIEWED_TYPE(view), member)

// A view of a member, and a member's value, which is 0 if it lies outside the view.
#define PART(view, member)                                                                         \
    (view).template At<MEMBER_TYPE(view, member)>(MEMBER_OFFSET(view, member))
#define GET(view, member) PART(view, member).Value()
