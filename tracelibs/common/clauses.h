// The clauses that a row is made of. They may stand in any order.
#pragma once

#include <algorithm>

#include "common/names.h"
#include "os2/errors.h"
#include "tracelibs/common/types.h"

// A row while the compiler puts it together.
struct Draft {
    Row row;
    char entryName[sizeof Row::label];
    int parameterCount;
    int highestOutput;
};

// Not a constant expression, so a row that reaches it does not compile.
void RejectRow(const char* reason);

// A clause overrides what it has a part in.
struct Clause {
    constexpr void Describe(Draft&) const {}
    void ShowInputs(const Call&) const {}
    void ShowOutputs(const Call&) const {}
    bool ShowsTiming(const Call&) const { return true; }
};

// A clause that only fills in the row.
template <class Function>
struct Setting : Clause {
    Function describe;
    constexpr explicit Setting(Function describe) : describe(describe) {}
    constexpr void Describe(Draft& draft) const { describe(draft); }
};

// A tuple that costs the compiler little: the result calls a visitor for each element in turn.
constexpr auto ListOf(auto... elements) {
    return [elements...]([[maybe_unused]] auto visit) { (visit(elements), ...); };
}

template <class List>
struct Inputs : Clause {
    List forEach;

    constexpr void Describe(Draft& draft) const {
        Row& row = draft.row;
        forEach([&](const auto& input) {
            const BYTE size = input.type == TypeId::LONGLONG ? 8
                              : row.Is16()                   ? input.display.size16
                                                             : 4;
            // A UCHAR takes a whole slot, of which only the low byte counts.
            const BYTE used = input.type == TypeId::UCHAR ? 1 : size;
            // A 16-bit caller pushes the first parameter first, so each new one moves the others.
            for (int earlier = 0; row.Is16() && earlier < draft.parameterCount; ++earlier)
                row.parameters[earlier].offset += size;
            if (input.isShown)
                row.parameters[draft.parameterCount++] = {
                    input.type, row.Is16() ? BYTE(0) : row.argumentBytes, used};
            row.argumentBytes += size;
        });
    }

    void ShowInputs(const Call& call) const {
        int number = 0;
        forEach([&](const auto& input) {
            if (!input.isShown)
                return;
            const LONG value = call.Parameter(++number);
            if (input.startsPlain)
                ShowPlainParameter(call, number, input.type, value);
            else
                LogParameterHeader(number, input.type);
            input.display.Show(call, {number, value});
        });
    }
};

template <class Function>
struct Output {
    int number; // 0: the result, which has had its line already
    std::optional<TypeId> type;
    Display<Function> display;
};

template <class List>
struct Outputs : Clause {
    List forEach;

    constexpr void Describe(Draft& draft) const {
        forEach([&](const auto& output) {
            draft.highestOutput = std::max(draft.highestOutput, output.number);
        });
    }

    void ShowOutputs(const Call& call) const {
        forEach([&](const auto& output) {
            const int number = output.number;
            if (number != 0)
                LogParameterHeader(number,
                                   output.type.value_or(call.row.parameters[number - 1].type));
            output.display.Show(call, {number, number != 0 ? call.Parameter(number) : call.result});
        });
    }
};

struct ReadParameter {
    int number;
    Value operator()(const Call& call) const {
        return number != 0 ? call.Parameter(number) : call.result;
    }
};

// `p2` is a parameter's value and `*p2` what it points to; `p2 = ...` makes it an output.
struct ParameterName : Expression<ReadParameter> {
    std::optional<TypeId> type{};

    constexpr auto operator*() const {
        return ::Expression{
            [number = evaluate.number](const Call& call) { return call.Pointee(number); }};
    }

    // For an output whose line names another type than its entry line did.
    constexpr ParameterName As(Type other) const { return {*this, other.id}; }

    template <class Function>
    constexpr auto operator=(Display<Function> display) const {
        return Output{evaluate.number, type, display};
    }
};

template <class Condition>
struct TimingClause : Clause {
    Condition condition;
    constexpr void Describe(Draft& draft) const { draft.row.isTimed = true; }
    bool ShowsTiming(const Call& call) const { return Holds(condition, call); }
};

struct ResultClause : Clause {
    Type type;
    PassRule rule;
    std::optional<ReturnLine> line{};

    // A 16-bit result that is shown with eight digits.
    constexpr ResultClause Widened() const { return {{}, type, rule, ReturnLine::ULong}; }

    constexpr void Describe(Draft& draft) const {
        Row& row = draft.row;
        const bool isShort = type.Is16BitsIn(row.Is16());
        row.resultType = type.id;
        row.rule = rule;
        row.hasResult16 = isShort && row.Is16();
        row.returnLine =
            line.value_or(type.form == Plain::UChar                   ? ReturnLine::UChar
                          : isShort                                   ? ReturnLine::UShort
                          : type.form >= Plain::Pointer && row.Is16() ? ReturnLine::Pointer16
                                                                      : ReturnLine::ULong);
    }
};

constexpr void SetEntryName(Draft& draft, std::string_view name, bool inCapitals) {
    for (char* next = draft.entryName; const char letter : name)
        *next++ = inCapitals ? UpperCase(letter) : letter;
}

inline constexpr size_t LabelPrefixLength = 3; // "Dos", before the "16" or "32"

namespace rows {

// Parameters and results.

inline constexpr ParameterName rc{{0}}, p1{{1}}, p2{{2}}, p3{{3}}, p4{{4}}, p5{{5}}, p6{{6}},
    p7{{7}}, p8{{8}}, p9{{9}};

inline constexpr Expression Pass{[](const Call& call) -> Value { return call.passed; }};

constexpr auto IsOneOf(ParameterName value, auto... choices) {
    return ((value == choices) || ...);
}

constexpr auto Rc(auto... codes) {
    return IsOneOf(rc, codes...);
}

// The 16-bit `cb` at the start of the structure that a parameter points to.
constexpr auto DeclaredSize(ParameterName structure) {
    return Expression{[number = structure.evaluate.number](const Call& call) -> Value {
        return call.Read<::USHORT>(number);
    }};
}

// Four bytes that the caller passes, but that are neither shown nor counted as a parameter.
inline constexpr Input Unlisted{TypeId::ULONG, ULONG.AsDisplay(), false};

constexpr auto In(auto... parameters) {
    [[maybe_unused]] const auto asInput = []<class Parameter>(Parameter parameter) {
        if constexpr (std::same_as<Parameter, Type>)
            return parameter.AsInput();
        else
            return parameter;
    };
    return Inputs{{}, ListOf(asInput(parameters)...)};
}

constexpr auto Out(auto... outputs) {
    return Outputs{{}, ListOf(outputs...)};
}

// A row without one of the next three clauses returns an OS/2 return code.

inline constexpr PassRule NonZero{[](::LONG result) { return result != 0; }, 0};
inline constexpr PassRule Zero{[](::LONG result) { return result == 0; }, ERROR_INVALID_FUNCTION};
inline constexpr PassRule Positive{[](::LONG result) { return result > 0; }, -1};
inline constexpr PassRule NotNegative{[](::LONG result) { return result >= 0; }, -1};
inline constexpr PassRule Always{[](::LONG) { return true; }, 0};
template <::LONG failure>
inline constexpr PassRule Not{[](::LONG result) { return result != failure; }, failure};

constexpr ResultClause Returns(Type type, PassRule rule = NonZero) {
    return {{}, type, rule};
}

constexpr ResultClause ReturnsWithoutStatus(Type type) {
    return {{}, type, Always, ReturnLine::NoStatus};
}

inline constexpr Setting NoReturnLine{
    [](Draft& draft) { draft.row.returnLine = ReturnLine::None; }};

// An API that can block has its times shown at level 3.

inline constexpr TimingClause Timed{{}, true};

constexpr auto TimedIf(IsExpression auto condition) {
    return TimingClause{{}, condition};
}

// An entry that not every system has is bound at start, not imported.

constexpr auto Since(int major, int minor) {
    return Setting{[=](Draft& draft) { draft.row.minimumOsLevel = major * 256 + minor; }};
}

inline constexpr Setting BoundIfTraced{[](Draft& draft) { draft.row.isBoundIfTraced = true; }};

// Entry names. Vio16WrtTTY is VIOWRTTTY when Named, and VIO16WRTTTY when NamedWithForm.

inline constexpr Setting Named{[](Draft& draft) {
    SetEntryName(draft, draft.row.label, true);
    char* form = draft.entryName + LabelPrefixLength;
    std::copy(form + 2, std::end(draft.entryName), form);
}};

inline constexpr Setting NamedWithForm{
    [](Draft& draft) { SetEntryName(draft, draft.row.label, true); }};

constexpr auto NamedAs(const char* name) {
    return Setting{[=](Draft& draft) { SetEntryName(draft, name, false); }};
}

// Behaviour of a wrapper's own.

constexpr auto With(Linkage linkage) {
    return Setting{[=](Draft& draft) { draft.row.linkage = linkage; }};
}

constexpr auto EndingEntryRecord(Row::Hook hook) {
    return Setting{[=](Draft& draft) { draft.row.endsEntryRecord = hook; }};
}

constexpr auto EndingExitRecord(Row::Hook hook) {
    return Setting{[=](Draft& draft) { draft.row.endsExitRecord = hook; }};
}

constexpr auto AfterUntracedCall(Row::Hook hook) {
    return Setting{[=](Draft& draft) { draft.row.followsUntracedCall = hook; }};
}

constexpr auto FreezingOtherThreads(bool (*when)(const Call&) = [](const Call&) { return true; }) {
    return Setting{[=](Draft& draft) { draft.row.freezesOtherThreads = when; }};
}

} // namespace rows
