// The types of a row's parameters, and the way each is shown when the row says no more.
#pragma once

#include <algorithm>
#include <array>

#include "tracelibs/common/displays.h"

enum class Plain : BYTE {
    UChar,
    UShort,
    Natural, // 16 bits in a 16-bit API, otherwise 32
    ULong,
    LongLong,
    Fixed,
    Pointer,
    Function,
    String,
};

#define FORM(number, name, form) TypeForm::form,
#define SPELLED_FORM(number, name, spelling, form) TypeForm::form,
inline constexpr TypeForm TypeForms[] = {TRACED_TYPES(FORM, SPELLED_FORM)};
#undef FORM
#undef SPELLED_FORM

constexpr TypeForm FormOf(TypeId type) {
    return TypeForms[ULONG(type)];
}

// The types of a form, in the order of their numbers.
template <TypeForm form>
inline constexpr auto TypesOf = [] {
    std::array<TypeId, std::ranges::count(TypeForms, form)> types{};
    auto next = types.begin();
    for (ULONG type = 0; type < std::size(TypeForms); ++type)
        if (TypeForms[type] == form)
            *next++ = TypeId(type);
    return types;
}();

constexpr Plain PlainFormOf(TypeId type) {
    switch (FormOf(type)) {
        using enum TypeForm;
    case UChar:
        return Plain::UChar;
    case UShort:
        return Plain::UShort;
    case Natural:
        return Plain::Natural;
    case ULong:
        return Plain::ULong;
    case LongLong:
        return Plain::LongLong;
    case Fixed:
        return Plain::Fixed;
    case Pointer:
    case PointerToUShort:
    case PointerToNatural:
        return Plain::Pointer;
    case Function:
        return Plain::Function;
    case String:
        return Plain::String;
    }
    return Plain::ULong;
}

void ShowPlain(Plain form, const Call& call, Subject subject);

// The parameter's line, header and value, for a parameter shown plainly.
void ShowPlainParameter(const Call& call, int number, TypeId type, LONG value);

// One parameter in a row's In clause.
template <class Function>
struct Input {
    TypeId type;
    Display<Function> display;
    bool isShown = true;
    bool startsPlain = false; // the display adds to the plain line, rather than complete a header
};

// `PVOID` is a parameter shown plainly; `PVOID + HexDump(p3)` adds to that; `PSZ(Pointer)` is one
// shown in another way.
struct Type {
    TypeId id;
    Plain form;

    constexpr bool Is16BitsIn(bool api16) const {
        return form <= Plain::UShort || (form == Plain::Natural && api16);
    }

    constexpr auto AsDisplay() const {
        return Display{[form = form](const Call& call, Subject subject) {
                           ShowPlain(form, call, subject);
                           return true;
                       },
                       BYTE(Is16BitsIn(true) ? 2 : 4)};
    }

    template <class Function>
    constexpr auto operator()(Display<Function> display) const {
        return Input{id, display};
    }

    // The parameter alone, as an input.
    constexpr auto AsInput() const {
        return Input{id, AsDisplay().Derive([](const Call&, Subject) { return true; }), true, true};
    }

    template <class Function>
    constexpr auto operator+(Display<Function> more) const {
        return Input{id, AsDisplay().Derive(more.show), true, true};
    }
};

// Inside this namespace the names of OS/2's types stand for these, not for C++ types.
namespace rows {
#define DEFINE_TYPE(number, name, ...)                                                             \
    inline constexpr Type name{TypeId::name, PlainFormOf(TypeId::name)};
TRACED_TYPES(DEFINE_TYPE, DEFINE_TYPE)
#undef DEFINE_TYPE
} // namespace rows
