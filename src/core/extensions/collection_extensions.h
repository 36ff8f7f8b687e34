#pragma once

#include "core/values/ordered_map.h"
#include "engine/platform/random.h"

#include <algorithm>
#include <string>
#include <vector>

namespace DelegateExtensions {

template <class Function, class... Args>
void SafeInvoke(const Function& callback, Args&&... args) {
    if (callback) {
        callback(std::forward<Args>(args)...);
    }
}

} // namespace DelegateExtensions

namespace HashSetExtensions {

void AddRange(auto& set, const auto& items) {
    set.insert(std::begin(items), std::end(items));
}

} // namespace HashSetExtensions

namespace IEnumerableExtensions {

void ForEach(auto&& sequence, auto action) {
    std::ranges::for_each(sequence, action);
}

} // namespace IEnumerableExtensions

namespace ListExtensions {

template <class T>
void AddRangeReverse(std::vector<T>& list, std::vector<T> items) {
    list.insert(list.end(), items.rbegin(), items.rend());
}

/// Settles the last position first. `nextBelow(n)` gives a position from 0 to n - 1.
void Shuffle(auto& list, auto&& nextBelow) {
    for (size_t count = std::size(list); count > 1; --count) {
        std::iter_swap(std::begin(list) + nextBelow(count), std::begin(list) + (count - 1));
    }
}

void Shuffle(auto& list) {
    Random::Shuffle(list);
}

/// Both ends are included. False unless they are two different positions of the list, in order.
template <class T>
bool ContainsWithin(const std::vector<T>& list, const std::type_identity_t<T>& item, int startIndex, int endIndex) {
    if (startIndex < 0 || startIndex >= endIndex || endIndex >= std::ssize(list)) {
        return false;
    }
    const auto end = list.begin() + endIndex + 1;
    return std::find(list.begin() + startIndex, end, item) != end;
}

bool IsNullOrEmpty(const auto& list) {
    if constexpr (requires { list->empty(); }) {
        return !list || list->empty();
    } else {
        return list.empty();
    }
}

/// A later entry replaces an earlier one of the same screen ratio.
template <class Entry>
auto ConvertToScreenRatioTransformDictionnary(const std::vector<Entry>& entries) {
    OrderedMap<decltype(Entry::m_ScreenRatio), Entry> byRatio;
    for (const Entry& entry : entries) {
        byRatio.insert_or_assign(entry.m_ScreenRatio, entry);
    }
    return byRatio;
}

} // namespace ListExtensions
