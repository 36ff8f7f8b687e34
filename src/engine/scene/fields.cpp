/*
 * Reads, checks and copies objects through the list of fields that their Describe fills in. Read
 * matches attributes and then child elements to fields by name, and ReadField turns a failure into
 * a logged error so that the rest still loads. CheckRequired follows Read, and CopyFrom pairs two
 * lists by position.
 */
#include "engine/scene/fields.h"

#include "engine/base/xml_element.h"

#include <fmt/core.h>

namespace {

void ReadField(const Field* field, std::string_view name, const XmlElement& owner, const FieldSource& value) {
    if (field == nullptr) {
        value.Report(fmt::format("<{}> has no field \"{}\"", owner.tag, name));
        return;
    }
    // Under an AddEach tag a child element adds one item, while an attribute of that name reads
    // the whole list and replaces what it held.
    try {
        (field->append != nullptr && value.Element() != nullptr ? field->append : field->type->read)(field->address,
                                                                                                     value);
    } catch (const std::exception& error) {
        value.Report(fmt::format("{} of <{}>: {}", name, owner.tag, error.what()));
    }
}

} // namespace

void Field::SetFromText(std::string_view text) const {
    type->read(address, FieldSource(text));
}

const Field* Fields::Find(std::string_view name) const {
    const auto field = std::ranges::find(m_Fields, name, &Field::name);
    return field != m_Fields.end() ? &*field : nullptr;
}

void Fields::Read(const FieldSource& source) const {
    const XmlElement* element = source.Element();
    if (element == nullptr) {
        throw std::invalid_argument("it has fields of its own, and must be written as an element");
    }
    for (const auto& [name, value] : element->attributes) {
        // The tree builder has dealt with this one.
        if (name != "replaces") {
            ReadField(Find(name), name, *element, FieldSource(value, source.Context(), element->line));
        }
    }
    for (const XmlElement& child : element->children) {
        ReadField(Find(child.tag), child.tag, *element, FieldSource(child, source.Context()));
    }
}

// Judges by the value, not by whether content named the field, so a non-empty default passes. The
// source must be an element.
void Fields::CheckRequired(const FieldSource& source) const {
    for (const Field& field : m_Fields) {
        if (field.rule == Required && !field.type->isSet(field.address)) {
            source.Report(fmt::format("<{}> needs {}", source.Element()->tag, field.name));
        }
    }
}

// Both lists must come from a Describe that adds the same fields in the same order, since index i
// is taken to be one type on both sides.
void Fields::CopyFrom(const Fields& original, const CopyMap& map) const {
    for (size_t i = 0; i < m_Fields.size(); ++i) {
        m_Fields[i].type->copy(m_Fields[i].address, original.m_Fields.at(i).address, map);
    }
}

// Runs Describe for its AddMethod calls and drops the fields. The callback does not own the object
// and must not outlive it.
Callback<std::string_view> Fields::FindMethod(Object& object, std::string_view name) {
    Fields fields;
    fields.m_WantedMethod = name;
    object.Describe(fields);
    return fields.m_Method;
}

// The returned reference holds until the next Add, which may move the fields.
Field& Fields::Add(std::string_view name, void* address, const FieldType& type, eFieldRule rule) {
    constexpr size_t USUAL_COUNT = 16;
    m_Fields.reserve(USUAL_COUNT);
    m_Fields.push_back({name, address, &type, rule});
    return m_Fields.back();
}
