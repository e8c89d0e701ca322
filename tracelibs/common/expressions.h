// The counts, lengths and conditions of a row, such as `2 * p5 * rc` and `p3 & CBM_INIT`.
// Whatever is computed from a missing value is missing, and as a condition it does not hold.
#pragma once

#include <concepts>
#include <functional>

#include "tracelibs/common/row.h"

template <class Function>
struct Expression {
    Function evaluate;
    Value operator()(const Call& call) const { return evaluate(call); }
};

template <class T>
concept IsExpression = std::is_invocable_r_v<Value, T, const Call&> && requires(T t) {
    t.evaluate;
};

template <class T>
concept IsOperand = IsExpression<T> || std::integral<T>;

template <class A, class B>
concept AreOperands = IsOperand<A> && IsOperand<B> &&(IsExpression<A> || IsExpression<B>);

template <IsOperand Operand>
Value Evaluate(const Operand& operand, const Call& call) {
    if constexpr (std::integral<Operand>)
        return LONG(operand);
    else
        return operand(call);
}

bool Holds(const auto& condition, const Call& call) {
    return Evaluate(condition, call).value_or(0) != 0;
}

template <class Operation, class A, class B>
constexpr auto Combine(A a, B b) {
    return Expression{[a, b](const Call& call) -> Value {
        const Value left = Evaluate(a, call);
        const Value right = Evaluate(b, call);
        return left && right ? Value(Operation()(*left, *right)) : Value();
    }};
}

// Products are counts, and no formatter shows contents for a negative one. So that is what a
// product becomes when it overflows, or when two negative factors would hide each other.
struct CountProduct {
    LONG operator()(LONG a, LONG b) const {
        LONG product;
        return a < 0 || b < 0 || __builtin_mul_overflow(a, b, &product) ? -1 : product;
    }
};

// Nor may a negative count be rounded to 0.
struct CountQuotient {
    LONG operator()(LONG a, LONG b) const { return a < 0 ? -1 : a / b; }
};

#define ROW_OPERATOR(symbol, Operation)                                                            \
    template <class A, class B>                                                                    \
    requires AreOperands<A, B>                                                                     \
    constexpr auto operator symbol(A a, B b) {                                                     \
        return Combine<Operation>(a, b);                                                           \
    }

ROW_OPERATOR(+, std::plus<ULONG>)
ROW_OPERATOR(-, std::minus<ULONG>)
ROW_OPERATOR(*, CountProduct)
ROW_OPERATOR(&, std::bit_and<>)
ROW_OPERATOR(==, std::equal_to<>)
ROW_OPERATOR(!=, std::not_equal_to<>)
ROW_OPERATOR(>=, std::greater_equal<>)
ROW_OPERATOR(&&, std::logical_and<>)
ROW_OPERATOR(||, std::logical_or<>)
#undef ROW_OPERATOR

// Only by a constant, so that no caller can make a wrapper divide by zero.
constexpr auto operator/(IsExpression auto dividend, int divisor) {
    return Combine<CountQuotient>(dividend, divisor);
}
