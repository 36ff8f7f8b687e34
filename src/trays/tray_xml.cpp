/*
 * Reads attributes as text, booleans or numbers into variables the caller has already set to their
 * defaults.
 */
#include "trays/tray_xml.h"

#include "core/extensions/step_xml.h"
#include "core/text/invariant.h"

namespace TrayXml {

namespace {

// Null stands for both absent and empty, so the readers need a single test.
const std::string* WrittenText(const XmlElement& element, std::string_view name) {
    const std::string* text = element.FindAttribute(name);
    return text != nullptr && !text->empty() ? text : nullptr;
}

} // namespace

void Read(const XmlElement& element, std::string_view name, std::string& value) {
    if (const std::string* text = WrittenText(element, name)) {
        value = *text;
    }
}

void Read(const XmlElement& element, std::string_view name, bool& value) {
    // Tested first so that empty text never reaches StepXml::Read.
    if (WrittenText(element, name) != nullptr) {
        StepXml::Read(element, name, value);
    }
}

void Read(const XmlElement& element, std::string_view name, float& value) {
    const std::string* text = WrittenText(element, name);
    if (text == nullptr) {
        return;
    }
    // Assigned only after a successful parse: "abc" is logged and `value` stays unchanged.
    if (const std::optional<float> parsed = Invariant::TryParseFloat(*text)) {
        value = *parsed;
    } else {
        StepXml::LogBadAttribute(element, name);
    }
}

} // namespace TrayXml
