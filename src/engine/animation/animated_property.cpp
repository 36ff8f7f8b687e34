/*
 * Reads and writes one animatable value of an object, be it a pose part, a flag or a component's
 * field, and remembers its value at rest. The constructor binds to the target and takes its
 * present value as the rest. Numbers and SetNumbers carry values that blend, as up to four floats;
 * Text and WriteText carry the others. RefreshRest takes any difference from what was last written
 * as a new rest, so it has to run before the next write covers an outside change.
 */
#include "engine/animation/animated_property.h"

#include "engine/math/math.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

constexpr int POSE_WIDTH = 3;

// Ties a track's field name to its pose property. A name equal to its property stands for the
// whole, such as "scale"; any other is one number of it, such as "scaleX".
struct PoseField {
    std::string_view name;
    std::string_view property;
    /// What a lone number stands for.
    AnimatedProperty::Span single;
};

// A lone number for "scale" sets x and y and leaves z alone; one for "rotation" sets z only.
constexpr PoseField POSE_FIELDS[] = {
    {"position", "position", {0, 2}}, {"x", "position", {0, 1}},        {"y", "position", {1, 1}},
    {"z", "position", {2, 1}},        {"rotation", "rotation", {2, 1}}, {"scale", "scale", {0, 2}},
    {"scaleX", "scale", {0, 1}},      {"scaleY", "scale", {1, 1}},
};

const PoseField* FindPoseField(std::string_view name) {
    const auto* found = std::ranges::find(POSE_FIELDS, name, &PoseField::name);
    return found != std::end(POSE_FIELDS) ? found : nullptr;
}

/// 0 unless the field is an int or nothing but floats.
int WidthOf(const Field& field) {
    if (field.As<float>() || field.As<int>()) {
        return 1;
    }
    if (field.As<Vector2>()) {
        return 2;
    }
    if (field.As<Vector3>()) {
        return 3;
    }
    return field.As<Vector4>() || field.As<Color>() || field.As<Rect>() ? 4 : 0;
}

std::string FlagText(bool flag) {
    return flag ? "true" : "false";
}

} // namespace

void AnimatedProperty::CheckTrack(const ClipTrack& track) {
    if (track.keys.IsEmpty()) {
        throw std::invalid_argument("a track needs keys");
    }
    if (const PoseField* pose = FindPoseField(track.field)) {
        const int widest = pose->name == pose->property ? POSE_WIDTH : 1;
        if (track.keys.Width() == 0 || track.keys.Width() > widest) {
            throw std::invalid_argument(
                fmt::format("each key of \"{}\" is at most {} numbers and an ease", track.field, widest));
        }
    } else if (track.field == "active") {
        // The parsed flags are dropped; the call is there to fail on a text that is no flag while
        // the track is being checked.
        for (const Curve::Key& key : track.keys.Keys()) {
            Parsed<bool>(key.text);
        }
    } else if (track.field.find('.') == std::string::npos) {
        throw std::invalid_argument(
            fmt::format("\"{}\" is neither part of a pose nor \"Component.field\"", track.field));
    }
}

std::string_view AnimatedProperty::NameFor(std::string_view field) {
    const PoseField* pose = FindPoseField(field);
    return pose != nullptr ? pose->property : field;
}

AnimatedProperty::AnimatedProperty(SceneObject& object, std::string_view name) : m_Object(object), m_Name(name) {
    if (name == "active") {
        m_Kind = eKind::ACTIVE;
    } else if (FindPoseField(name) != nullptr) {
        // The name has to come from NameFor. A part such as "x" is also found as a pose field and
        // would be taken for scale here.
        m_Kind = name == "position" ? eKind::POSITION : (name == "rotation" ? eKind::ROTATION : eKind::SCALE);
        m_Width = POSE_WIDTH;
    } else {
        FindField(name);
    }
    m_Rest = m_Written = Numbers();
    m_RestText = m_WrittenText = Text();
}

/// The class may be a base of the component's own, so a component of another name that has the field will do.
void AnimatedProperty::FindField(std::string_view name) {
    // The last dot splits the name, so "A.B.c" is field "c" of class "A.B".
    const size_t dot = name.rfind('.');
    const std::string_view className = name.substr(0, dot);
    const std::string_view fieldName = name.substr(dot + 1);
    const bool isEnabledFlag = fieldName == "enabled";

    for (Component* component : m_Object->GetComponents()) {
        const Fields fields = Fields::Of(*component);
        const Field* field = fields.Find(fieldName);
        // A component of the named class replaces a fallback found earlier, and a later fallback
        // replaces nothing. "enabled" gets no fallback, because the flag of another component
        // would switch the wrong one.
        if (field != nullptr && (component->ClassName() == className || (!m_Component && !isEnabledFlag))) {
            m_Component = component;
            m_Field = *field;
        }
    }
    if (!m_Component) {
        throw std::invalid_argument(fmt::format("\"{}\" has no field \"{}\"", m_Object->Name(), name));
    }
    m_Kind = isEnabledFlag ? eKind::ENABLED : eKind::FIELD;
    m_Width = WidthOf(m_Field);
}

bool AnimatedProperty::Is(const SceneObject& object, std::string_view name) const {
    return m_Object.Get() == &object && m_Name == name;
}

AnimatedProperty::Span AnimatedProperty::SpanOf(const ClipTrack& track) const {
    const int width = track.keys.Width();
    if (Blends() && width == 0) {
        throw std::invalid_argument(fmt::format("the keys of \"{}\" must be numbers", track.field));
    }
    // Keys of 2 numbers on "position" give {0, 2} and leave z alone; numbers beyond the property's
    // width are dropped.
    if (width > 1) {
        return {0, std::min(width, m_Width)};
    }
    const PoseField* pose = FindPoseField(track.field);
    // A single number on a four-wide field gives {0, 4}, so the track covers the whole field.
    return pose != nullptr ? pose->single : Span{0, m_Width};
}

void AnimatedProperty::RefreshRest() {
    const Vector4 numbers = Numbers();
    // Compares number by number: where x rested at 0 and a clip wrote 5, a 5 found now keeps the
    // rest at 0, but an 8 makes 8 the rest.
    m_Rest = glm::mix(m_Rest, numbers, glm::notEqual(numbers, m_Written));
    m_Written = numbers;
    if (Text() != m_WrittenText) {
        m_RestText = m_WrittenText = Text();
    }
}

void AnimatedProperty::Write(Vector4 numbers, Span span, bool isRelative) {
    Vector4 result = Numbers();
    for (int index = span.first; index < span.first + span.count; ++index) {
        // A relative scale multiplies and anything else adds: with a rest of 2, a key of 1.5 gives
        // 3 for scale and 3.5 for position.
        const float relative = m_Kind == eKind::SCALE ? m_Rest[index] * numbers[index] : m_Rest[index] + numbers[index];
        result[index] = isRelative ? relative : numbers[index];
    }
    SetNumbers(result);

    // The value is read back because the target may round it, as an int field does, and
    // RefreshRest would take the difference for an outside change. Numbers outside the span keep
    // their old record, so a change to them is still noticed.
    const Vector4 readBack = Numbers();
    for (int index = span.first; index < span.first + span.count; ++index) {
        m_Written[index] = readBack[index];
    }
}

void AnimatedProperty::WriteText(const std::string& text) {
    if (m_Kind == eKind::ACTIVE) {
        m_Object->SetActive(Parsed<bool>(text));
    } else if (m_Kind == eKind::ENABLED) {
        m_Component->SetEnabled(Parsed<bool>(text));
    } else {
        m_Field.SetFromText(text);
        m_Component->OnFieldsAnimated();
    }
    m_WrittenText = Text();
}

void AnimatedProperty::ReturnToRest(Span span) {
    if (Blends()) {
        Write(m_Rest, span, false);
    } else if (m_RestText) {
        // A field that cannot be read back has no known rest and keeps what was last written.
        WriteText(*m_RestText);
    }
}

Vector4 AnimatedProperty::Numbers() const {
    const Transform& transform = m_Object->GetTransform();
    switch (m_Kind) {
    case eKind::POSITION:
        return {transform.LocalPosition(), 0.0f};
    case eKind::ROTATION:
        return {transform.LocalEulerAngles(), 0.0f};
    case eKind::SCALE:
        return {transform.LocalScale(), 0.0f};
    default:
        break;
    }

    Vector4 numbers;
    if (!Blends()) {
        return numbers;
    }
    if (const int* whole = m_Field.As<int>()) {
        numbers.x = static_cast<float>(*whole);
    } else {
        std::memcpy(&numbers.x, m_Field.address, m_Width * sizeof(float));
    }
    return numbers;
}

void AnimatedProperty::SetNumbers(Vector4 numbers) {
    Transform& transform = m_Object->GetTransform();
    if (m_Kind == eKind::POSITION) {
        transform.SetLocalPosition(numbers);
    } else if (m_Kind == eKind::ROTATION) {
        transform.SetLocalEulerAngles(numbers);
    } else if (m_Kind == eKind::SCALE) {
        transform.SetLocalScale(numbers);
    } else if (numbers != Numbers()) {
        if (int* whole = m_Field.As<int>()) {
            *whole = Math::RoundToInt(numbers.x);
        } else {
            std::memcpy(m_Field.address, &numbers.x, m_Width * sizeof(float));
        }
        // Reached only when the value differs, so writing the same numbers again does not notify
        // the component.
        m_Component->OnFieldsAnimated();
    }
}

std::optional<std::string> AnimatedProperty::Text() const {
    if (m_Kind == eKind::ACTIVE) {
        return FlagText(m_Object->IsActiveSelf());
    }
    if (m_Field.address == nullptr) {
        return std::nullopt;
    }
    if (const bool* flag = m_Field.As<bool>()) {
        return FlagText(*flag);
    }
    if (const auto* text = m_Field.As<std::string>()) {
        return *text;
    }
    return std::nullopt;
}
