/*
 * Builds property list nodes as XML elements and searches them for keys. A dictionary is a flat
 * run of children in which each key element is followed by its value, so both must be added
 * together.
 */
#include "core/plists/plist_node.h"

#include <algorithm>

namespace Orvik::Core::Platforms::iOS::Plists {
namespace {

constexpr const char* KEY_TAG = "key";

// Matches the text of key elements only, so a string value with the same text does not count. The
// element passed in is not tested itself.
bool HasKeyBelow(const XmlElement& element, std::string_view key) {
    return std::ranges::any_of(element.children, [key](const XmlElement& child) {
        return (child.tag == KEY_TAG && child.text == key) || HasKeyBelow(child, key);
    });
}

} // namespace

PlistString::PlistString(std::string value) : PlistNode("string") {
    m_XmlElement.text = std::move(value);
}

void PlistArray::Add(const PlistNode& element) {
    m_XmlElement.children.push_back(XmlElement(element));
}

void PlistDictionary::Add(std::string key, const PlistNode& value) {
    // Copied before the key goes in, so a dictionary added to itself is stored as it was
    // beforehand.
    XmlElement valueElement = value;
    m_XmlElement.children.push_back({.tag = KEY_TAG, .text = std::move(key)});
    m_XmlElement.children.push_back(std::move(valueElement));
}

bool PlistDictionary::Contains(std::string_view key) const {
    return HasKeyBelow(m_XmlElement, key);
}

} // namespace Orvik::Core::Platforms::iOS::Plists
