#pragma once

#include "core/values/ordered_map.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

/// Typed records to and from JSON; a record supplies `to_json` and `from_json` for `JsonConvert::Node`. Errors are
/// thrown. This header is heavy: include it from source files only.
namespace JsonConvert {

using Node = nlohmann::ordered_json;

constexpr int INDENT = 4;

Node Parse(std::string_view json);

template <class T>
std::string Serialize(const T& record) {
    return Node(record).dump(INDENT);
}

template <class T>
T Deserialize(std::string_view json) {
    return Parse(json).get<T>();
}

/// Every node of a JSON object that has no children, under its path, as in `a.b[0].c`.
OrderedMap<std::string, Node> FlattenJson(std::string_view json);

} // namespace JsonConvert
