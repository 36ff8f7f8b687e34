/*
 * Fills numbered placeholders in one left-to-right pass over the pattern; inserted arguments are
 * not scanned again, so braces inside an argument stay as they are.
 */
#include "steps_preparation/adding/recipe_text.h"

#include <vector>

std::string RecipeText::FormatText(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> values(arguments);
    std::string text;
    for (size_t index = 0; index < pattern.size(); ++index) {
        const size_t close = pattern.find('}', index);
        if (pattern[index] == '{' && close != std::string_view::npos && close > index + 1) {
            const std::string_view number = pattern.substr(index + 1, close - index - 1);
            size_t argument = 0;
            bool isNumber = true;
            for (const char digit : number) {
                isNumber = isNumber && digit >= '0' && digit <= '9';
                argument = argument * 10 + static_cast<size_t>(digit - '0');
            }
            // With two arguments, "{1}" adds the second and jumps to its closing brace, while
            // "{2}" or "{a}" falls through and is copied character by character.
            if (isNumber && argument < values.size()) {
                text += values[argument];
                index = close;
                continue;
            }
        }
        text += pattern[index];
    }
    return text;
}
