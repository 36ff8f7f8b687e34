/*
 * Joins the elements' text with commas; the exchange yields nothing before the first element and a
 * comma before each later one.
 */
#include "core/extensions/array_list_extensions.h"

#include <utility>

std::string ArrayListExtensions::ToCSV(const LooseList& list) {
    std::string text;
    std::string_view separator;
    for (const Boxed& element : list) {
        text += std::exchange(separator, ",");
        text += element.ToString();
    }
    return text;
}
