#pragma once

#include <string>
#include <string_view>

/// Evaluates arithmetic given as text: + - * / ^ and parentheses. All five operators bind to the left.
namespace MathEvaluator {

/// Throws std::logic_error when an operator lacks a value, or nothing is left to return.
float EvaluateEquation(std::string_view equation);

/// Every token of the result is followed by one space.
std::string ConvertInfixToPostfix(std::string_view infix);
float EvaluatePostFix(std::string_view postfix);

/// `operandNext` is the right operand.
float ApplyOperator(float operandNext, float operandPrevious, char op);
bool IsValidOperator(char op);
/// Whether `top` is applied before `next`.
bool ComparePrecedence(char top, char next);

} // namespace MathEvaluator
