#include "core/extensions/step_xml.h"

#include "core/extensions/xml_element_extensions.h"
#include "core/text/invariant.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace StepXml {

std::optional<XmlElement> ParseRoot(std::string_view document, std::string_view path) {
    try {
        return XmlElement::Parse(document, path);
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

std::vector<const XmlElement*> Entries(const XmlElement& parent, std::string_view section, std::string_view tag) {
    const XmlElement* found = parent.FindChild(section);
    return found != nullptr ? XmlElementExtensions::GetElementsByTagName(*found, tag)
                            : std::vector<const XmlElement*>();
}

void Read(const XmlElement& element, std::string_view name, std::string& value) {
    value = element.AttributeOr(name, value);
}

void Read(const XmlElement& element, std::string_view name, bool& value) {
    const std::string* text = element.FindAttribute(name);
    if (text == nullptr) {
        return;
    }
    if (const std::optional<bool> parsed = Invariant::TryParseBool(*text)) {
        value = *parsed;
    } else {
        LogBadAttribute(element, name);
    }
}

void Read(const XmlElement& element, std::string_view name, int& value) {
    if (const std::string* text = element.FindAttribute(name)) {
        value = Invariant::TryParseInt(*text).value_or(0);
    }
}

void Read(const XmlElement& element, std::string_view name, float& value) {
    if (const std::string* text = element.FindAttribute(name)) {
        value = Invariant::TryParseFloat(*text).value_or(0.0f);
    }
}

void Read(const XmlElement& element, std::string_view name, std::vector<std::string>& values) {
    for (const std::string& piece : Strings::Split(element.AttributeOr(name), ',')) {
        if (!piece.empty()) {
            values.emplace_back(Strings::Trim(piece));
        }
    }
}

bool LenientBool(const XmlElement& element, std::string_view name, bool whenEmpty) {
    const std::string text = element.AttributeOr(name);
    return text.empty() ? whenEmpty : Invariant::TryParseBool(text).value_or(false);
}

void LogBadAttribute(const XmlElement& element, std::string_view name) {
    Log::Error("<{}> on line {} cannot have {}=\"{}\"", element.tag, element.line, name, element.AttributeOr(name));
}

} // namespace StepXml
