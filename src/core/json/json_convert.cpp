/*
 * Parses JSON text under a nesting limit, and turns an object into a flat map by walking its tree
 * depth first, so that leaves are met in document order.
 */
#include "core/json/json_convert.h"

#include "core/json/json_reader.h"
#include "core/values/conversion_errors.h"

#include <fmt/format.h>

namespace JsonConvert {
namespace {

// An empty object or array counts as a leaf too: `{"a":{"b":[1,{}]}}` gives `a.b[0]` = 1 and
// `a.b[1]` = {}.
void Flatten(const Node& node, const std::string& path, OrderedMap<std::string, Node>& leaves) {
    if (!node.is_structured() || node.empty()) {
        leaves[path] = node;
        return;
    }
    for (const auto& child : node.items()) {
        const std::string step = node.is_array() ? fmt::format("[{}]", child.key()) : "." + child.key();
        Flatten(child.value(), path + step, leaves);
    }
}

} // namespace

Node Parse(std::string_view json) {
    return Node::parse(json, [](int depth, Node::parse_event_t, Node&) {
        // `Flatten` recurses once per level, so this limit also bounds its use of the stack.
        if (depth > JsonReader::MAX_DEPTH) {
            throw FormatError("The JSON text is nested too deeply.");
        }
        return true;
    });
}

OrderedMap<std::string, Node> FlattenJson(std::string_view json) {
    const Node root = Parse(json);
    if (!root.is_object()) {
        throw FormatError("Only a JSON object can be flattened.");
    }
    OrderedMap<std::string, Node> leaves;
    for (const auto& member : root.items()) {
        Flatten(member.value(), member.key(), leaves);
    }
    return leaves;
}

} // namespace JsonConvert
