#include "tracelibs/common/types.h"

#include "runtime/formatters/scalars.h"

void ShowPlain(Plain form, const Call& call, Subject subject) {
    const LONG value = subject.value;
    const bool is16 = call.row.Is16();
    switch (form) {
    case Plain::UChar:
        return FormatUChar(value);
    case Plain::UShort:
        return FormatUShort(value);
    case Plain::Natural:
        return is16 ? FormatUShort(value) : FormatULong(value);
    case Plain::ULong:
        return FormatULong(value);
    case Plain::LongLong:
        return FormatLongLong(call.HighHalf(subject.number), value);
    case Plain::Fixed:
        return FormatFixed(value);
    case Plain::Pointer:
        return is16 ? FormatPointer16(call.Far(value)) : FormatPointer32(call.Flat(value));
    case Plain::Function:
        return is16 ? FormatPfn16(call.Far(value)) : FormatPfn32(call.Flat(value));
    case Plain::String:
        return is16 ? FormatPsz16(call.Far(value)) : FormatPsz32(call.Flat(value));
    }
}

void ShowPlainParameter(const Call& call, int number, TypeId type, LONG value) {
    const Plain form = PlainFormOf(type);
    const bool is16 = call.row.Is16();
    const auto line = [&](PlainShape shape) { LogPlainParameter(number, type, value, shape); };
    switch (form) {
    case Plain::UChar:
        return line(PlainShape::UChar);
    case Plain::UShort:
        return line(PlainShape::UShort);
    case Plain::Natural:
        return line(is16 ? PlainShape::UShort : PlainShape::ULong);
    case Plain::ULong:
        return line(PlainShape::ULong);
    case Plain::Pointer:
        return line(is16 ? PlainShape::Pointer16 : PlainShape::Pointer32);
    case Plain::LongLong:
    case Plain::Fixed:
    case Plain::Function:
    case Plain::String:
        break;
    }
    LogParameterHeader(number, type);
    ShowPlain(form, call, {number, value});
}
