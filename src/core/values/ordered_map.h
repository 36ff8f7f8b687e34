#pragma once

#include <tsl/ordered_map.h>

/// A hash map that is walked in insertion order. Its iterators give constant values: change one through
/// `map[key]`, `map.at(key)` or `iterator.value()`.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value>;
