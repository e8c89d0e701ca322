// How a row shows a parameter: the runtime's formatters, with their arguments and conditions.
#pragma once

#include "tracelibs/common/expressions.h"

// What a display is applied to: a parameter, the result (number 0), or some value derived of them.
struct Subject {
    int number;
    LONG value;
};

// Show says whether the display applied. `size16` is the room that its subject takes on a 16-bit
// stack.
template <class Function>
struct Display {
    Function show;
    BYTE size16;

    bool Show(const Call& call, Subject subject) const { return show(call, subject); }

    constexpr auto If(IsExpression auto condition) const {
        return Derive([self = *this, condition](const Call& call, Subject subject) {
            return Holds(condition, call) && self.Show(call, subject);
        });
    }

    template <class Other>
    constexpr auto Else(Display<Other> other) const {
        return Derive([self = *this, other](const Call& call, Subject subject) {
            return self.Show(call, subject) || other.Show(call, subject);
        });
    }

    // Shows something else in the parameter's place, such as what it points to.
    constexpr auto Of(IsExpression auto source) const {
        return Derive([self = *this, source](const Call& call, Subject subject) {
            const Value value = source(call);
            return value && self.Show(call, {subject.number, *value});
        });
    }

    template <class Other>
    constexpr auto operator+(Display<Other> next) const {
        return Derive([self = *this, next](const Call& call, Subject subject) {
            const bool shown = self.Show(call, subject);
            return next.Show(call, subject) || shown;
        });
    }

    template <class Derived>
    constexpr Display<Derived> Derive(Derived function) const {
        return {function, size16};
    }
};

template <class Target>
Target ToFormatterArgument(const Call& call, LONG value) {
    if constexpr (std::same_as<Target, PCVOID>)
        return call.Flat(value);
    else if constexpr (std::same_as<Target, Pointer16>)
        return call.Far(value);
    else
        return Target(value);
}

template <class Target>
Target ToFormatterCount(const Call& call, LONG value) {
    // The low word of a negative count could pass for a good one.
    return ToFormatterArgument<Target>(call, std::same_as<Target, USHORT> && value < 0 ? 0 : value);
}

template <class First, class... Rest>
void Invoke(void (*format)(First, Rest...), const Call& call, LONG subject,
            std::same_as<LONG> auto... values) {
    static_assert(sizeof...(values) == sizeof...(Rest), "wrong number of formatter arguments");
    format(ToFormatterArgument<First>(call, subject), ToFormatterCount<Rest>(call, values)...);
}

template <class First, class... Rest>
constexpr BYTE SubjectSize16(void (*)(First, Rest...)) {
    return sizeof(First) <= 2 ? 2 : 4;
}

// Does not apply when one of its arguments is missing.
template <auto format32, auto format16>
constexpr auto Apply(IsOperand auto... arguments) {
    return Display{[arguments...](const Call& call, Subject subject) {
                       return [&](auto... values) {
                           if (!(values && ...))
                               return false;
                           if (call.row.Is16())
                               Invoke(format16, call, subject.value, LONG(*values)...);
                           else
                               Invoke(format32, call, subject.value, LONG(*values)...);
                           return true;
                       }(Evaluate(arguments, call)...);
                   },
                   SubjectSize16(format16)};
}

// A formatter in both forms; the row's form chooses. Where there is only one, it serves both, and
// pointers are converted for it. One that takes more than its subject is written like a call.
template <auto format32, auto format16 = format32>
constexpr auto Formatter() {
    if constexpr (std::invocable<decltype(format32), PCVOID> ||
                  std::invocable<decltype(format32), Pointer16> ||
                  std::invocable<decltype(format32), ULONG>)
        return Apply<format32, format16>();
    else
        return [](auto... arguments) { return Apply<format32, format16>(arguments...); };
}
