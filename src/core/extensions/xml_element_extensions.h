#pragma once

#include "core/text/invariant.h"
#include "core/values/boxed.h"
#include "engine/base/xml_element.h"

#include <initializer_list>

namespace XmlElementExtensions {

/// Direct children only.
std::vector<const XmlElement*> GetElementsByTagName(const XmlElement& element, std::string_view tag);
/// The next child with that tag after `position`, which is left at the match; start from -1.
const XmlElement* GetNextElementWithTag(const XmlElement& element, std::string_view tag, int& position);
bool HasAttributes(const XmlElement& element, std::initializer_list<std::string_view> names);

/// The text as the "type" attribute says: "string", "bool", "float" or "int"; null for any other type. Throws for
/// text that does not read.
Boxed ParameterValue(const XmlElement& parameter);

/// The default when the attribute is absent or empty.
std::string TryParseAttribute(const XmlElement& element, std::string_view name, std::string_view defaultValue = {});

/// `TryParseAttribute(view, "trackTelemetry", Invariant::ParseBool, true)`
template <class T, class Parser>
T TryParseAttribute(const XmlElement& element, std::string_view name, Parser parser, T defaultValue) {
    const std::string text = TryParseAttribute(element, name);
    return text.empty() ? defaultValue : parser(text);
}

/// `TryParseNumberAttribute(view, "overlayOffset", Invariant::ParseFloat, 0.0f)`
template <class T, class Parser>
T TryParseNumberAttribute(const XmlElement& element, std::string_view name, Parser parser, T defaultValue) {
    const std::string text = TryParseAttribute(element, name);
    return text.empty() ? defaultValue : parser(text, Invariant::NumberStyle::ANY);
}

} // namespace XmlElementExtensions
