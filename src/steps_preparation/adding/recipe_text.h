#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

/// The recipe card's texts are written by translators, so their placeholders are filled by hand.
namespace RecipeText {

/// Replaces "{0}", "{1}" ... by the arguments; a placeholder without an argument stays as it is.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> arguments);

} // namespace RecipeText
