#include "tracelibs/common/row.h"

#include <algorithm>
#include <cstring>

#include "tracelibs/common/types.h"

namespace {

LONG Load(const void* address, ULONG size) {
    const auto load = [address]<class Number>(Number number) {
        std::memcpy(&number, address, sizeof number);
        return LONG(number);
    };
    return size == 1 ? load(UCHAR()) : size == 2 ? load(USHORT()) : load(LONG());
}

bool PointsToWord(TypeId type, bool is16) {
    constexpr auto Always = TypesOf<TypeForm::PointerToUShort>;
    constexpr auto In16BitApis = TypesOf<TypeForm::PointerToNatural>;
    return std::ranges::count(Always, type) || (is16 && std::ranges::count(In16BitApis, type));
}

} // namespace

LONG Call::Parameter(int number) const {
    const ParameterSlot& slot = row.parameters[number - 1];
    return Load(arguments + slot.offset, slot.size);
}

LONG Call::HighHalf(int number) const {
    return Load(arguments + row.parameters[number - 1].offset + sizeof(LONG), sizeof(LONG));
}

PCVOID Call::Flat(LONG pointer) const {
    return row.Is16() ? Pointer16::FromBits(pointer).Flat() : reinterpret_cast<PCVOID>(pointer);
}

Pointer16 Call::Far(LONG pointer) const {
    return row.Is16() ? Pointer16::FromBits(pointer) : ToFar16(Flat(pointer));
}

bool Call::Copy(void* copy, LONG pointer, ULONG size) const {
    if (!(row.Is16() ? IsReadable16(Far(pointer), size) : IsReadable32(Flat(pointer), size)))
        return false;
    std::memcpy(copy, Flat(pointer), size);
    return true;
}

Value Call::Pointee(int number) const {
    if (PointsToWord(row.parameters[number - 1].type, row.Is16()))
        return Read<USHORT>(number);
    return Read<LONG>(number);
}
