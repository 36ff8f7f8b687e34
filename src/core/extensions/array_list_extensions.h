#pragma once

#include "core/values/boxed_convert.h"

namespace ArrayListExtensions {

/// Throws InvalidCastError for an element that is not a `T`. A null asked for as text is empty.
template <class T>
std::vector<T> ToList(const LooseList& list) {
    std::vector<T> typed;
    typed.reserve(list.size());
    for (const Boxed& element : list) {
        typed.push_back(std::is_class_v<T> && element.IsNull() ? T() : BoxedConvert::Cast<T>(element));
    }
    return typed;
}

std::string ToCSV(const LooseList& list);

} // namespace ArrayListExtensions
