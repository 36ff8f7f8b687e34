/*
 * Turns infix text into postfix text and then computes that with a stack of values.
 * `PostfixBuilder` sends numbers straight to the output and holds operators back until a weaker or
 * equal one, a closing parenthesis or the end releases them. So "2+3*4" becomes "2 3 4 * + ",
 * which gives 14. The space after each token matters, because `EvaluatePostFix` tells a sign from
 * a subtraction by it.
 */
#include "core/geometry/math_evaluator.h"

#include "core/text/invariant.h"
#include "engine/base/log.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace MathEvaluator {
namespace {

constexpr float FAILED_RESULT = -1.0f;

bool IsNumberPart(char character) {
    return character == '.' || (character >= '0' && character <= '9');
}

int Precedence(char op) {
    return op == '^' ? 2 : op == '*' || op == '/' ? 1 : 0;
}

class PostfixBuilder {
public:
    void Read(char character) {
        // A minus is a sign when no number is being read and no group has just closed: in "3*-2"
        // it belongs to the 2, in "3-2" and "(3)-2" it subtracts. It must be decided before
        // `m_Previous` is overwritten.
        const bool isSign = character == '-' && m_Number.empty() && m_Previous != ')';
        m_Previous = character;
        if (IsNumberPart(character) || isSign) {
            m_Number += character;
            return;
        }
        EndNumber();
        if (character == '(') {
            m_Operators += character;
        } else if (character == ')') {
            CloseGroup();
        } else if (IsValidOperator(character)) {
            PushOperator(character);
        }
    }

    std::string Finish() {
        // The last number has no character after it to end it. An unclosed '(' is emitted with the
        // operators, and `EvaluatePostFix` passes over it.
        EndNumber();
        while (!m_Operators.empty()) {
            EmitTopOperator();
        }
        return m_Output;
    }

private:
    bool HasOperatorInGroup() const { return !m_Operators.empty() && m_Operators.back() != '('; }

    void EndNumber() {
        if (!m_Number.empty()) {
            m_Output += m_Number + ' ';
            m_Number.clear();
        }
    }

    void EmitTopOperator() {
        m_Output += {m_Operators.back(), ' '};
        m_Operators.pop_back();
    }

    void PushOperator(char op) {
        // Equal precedence releases the waiting operator too, which makes operators bind to the
        // left: "8-3-2" becomes "8 3 - 2 - " and gives 3, not 7.
        while (HasOperatorInGroup() && ComparePrecedence(m_Operators.back(), op)) {
            EmitTopOperator();
        }
        m_Operators += op;
    }

    void CloseGroup() {
        while (HasOperatorInGroup()) {
            EmitTopOperator();
        }
        // Drops the matching '(' without emitting it. For a ')' that has no partner the stack is
        // already empty.
        if (!m_Operators.empty()) {
            m_Operators.pop_back();
        }
    }

    std::string m_Output;
    std::string m_Number;
    std::string m_Operators;
    char m_Previous = ' ';
};

float Pop(std::vector<float>& values) {
    if (values.empty()) {
        throw std::logic_error("The equation is missing a value.");
    }
    const float top = values.back();
    values.pop_back();
    return top;
}

void PushNumber(std::string& number, std::vector<float>& values) {
    if (number.empty()) {
        return;
    }
    if (const std::optional<float> value = Invariant::TryParseFloat(number)) {
        values.push_back(*value);
    } else {
        // The bad number is only logged and leaves no value, so a later `Pop` may throw for want
        // of an operand.
        Log::Error("Equation invalid: {} is not a float!", number);
    }
    number.clear();
}

} // namespace

float EvaluateEquation(std::string_view equation) {
    return EvaluatePostFix(ConvertInfixToPostfix(equation));
}

std::string ConvertInfixToPostfix(std::string_view infix) {
    PostfixBuilder builder;
    for (const char character : infix) {
        if (character != ' ') {
            // Both comma and point serve as the decimal mark.
            builder.Read(character == ',' ? '.' : character);
        }
    }
    return builder.Finish();
}

float EvaluatePostFix(std::string_view postfix) {
    std::vector<float> values;
    std::string number;
    for (size_t i = 0; i < postfix.size(); ++i) {
        const char character = postfix[i];
        const bool isSign = character == '-' && number.empty() && i + 1 < postfix.size() && postfix[i + 1] != ' ';
        if (IsNumberPart(character) || isSign) {
            number += character;
            continue;
        }
        PushNumber(number, values);
        if (IsValidOperator(character)) {
            // The right operand was pushed last, so it comes off first; order matters for - / and
            // ^.
            const float right = Pop(values);
            const float left = Pop(values);
            values.push_back(ApplyOperator(right, left, character));
        }
    }
    // Picks up a number that ends the text without a space, as in a plain "5".
    PushNumber(number, values);
    return Pop(values);
}

float ApplyOperator(float operandNext, float operandPrevious, char op) {
    switch (op) {
    case '*':
        return operandPrevious * operandNext;
    case '+':
        return operandPrevious + operandNext;
    case '-':
        return operandPrevious - operandNext;
    case '/':
        if (operandNext == 0.0f) {
            Log::Error("Divide by Zero!!! Common!");
            // The evaluation carries on with this value, so "1/0+5" gives 4.
            return FAILED_RESULT;
        }
        return operandPrevious / operandNext;
    case '^':
        return std::pow(operandPrevious, operandNext);
    default:
        return FAILED_RESULT;
    }
}

bool IsValidOperator(char op) {
    return std::string_view("*+-/^").find(op) != std::string_view::npos;
}

bool ComparePrecedence(char top, char next) {
    return Precedence(top) >= Precedence(next);
}

} // namespace MathEvaluator
