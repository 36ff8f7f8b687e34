#pragma once

#include <pugixml.hpp>

#include <sstream>
#include <string>

inline std::string ToText(const pugi::xml_node& node, unsigned int format = pugi::format_indent) {
    std::ostringstream text;
    node.print(text, "  ", format);
    return text.str();
}

/// Adds one value to a list field of an asset.
inline void AppendItem(pugi::xml_node list, const std::string& value) {
    list.append_child("item").text() = value.c_str();
}
