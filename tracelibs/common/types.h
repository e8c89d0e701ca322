// The types of a row's parameters, and the way each is shown when the row says no more.
#pragma once

#include <string_view>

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

constexpr Plain PlainFormOf(TypeId type, std::string_view name) {
    switch (type) {
        using enum TypeId;
    case UCHAR:
    case PROGCATEGORY:
        return Plain::UChar;
    case SEL:
    case SHORT:
    case USHORT:
        return Plain::UShort;
    case ATOM:
    case BOOL:
    case HDIR:
    case HFILE:
    case HKBD:
    case HMODULE:
    case HMONITOR:
    case HMOU:
    case HPIPE:
    case HQUEUE:
    case HTIMER:
    case HVIO:
    case HVPS:
    case PID:
    case SGID:
    case TID:
        return Plain::Natural;
    case LONGLONG:
        return Plain::LongLong;
    case FIXED:
        return Plain::Fixed;
    case PSZ:
        return Plain::String;
    default:
        if (name.ends_with("_PTR"))
            return Plain::Pointer;
        if (name.starts_with("PFN"))
            return Plain::Function;
        return name.starts_with('P') ? Plain::Pointer : Plain::ULong;
    }
}

void ShowPlain(Plain form, const Call& call, Subject subject);

// One parameter in a row's In clause.
template <class Function>
struct Input {
    TypeId type;
    Display<Function> display;
    bool isShown = true;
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

    template <class Function>
    constexpr auto operator+(Display<Function> more) const {
        return Input{id, AsDisplay() + more};
    }
};

// Inside this namespace the names of OS/2's types stand for these, not for C++ types.
namespace rows {
#define DEFINE_TYPE(name, ...)                                                                     \
    inline constexpr Type name{TypeId::name, PlainFormOf(TypeId::name, #name)};
TRACED_TYPES(DEFINE_TYPE, DEFINE_TYPE)
#undef DEFINE_TYPE
} // namespace rows
