/*
 * Turns the state of scene objects into text, one named reading at a time or as whole listings. A
 * single reading tries the pose first, then the object's name, then the fields of its components
 * in order. Component fields are spelled by the same helper in both uses, so a listing shows the
 * text that a single reading gives.
 */
#include "drive/readings.h"

#include "drive/script.h"
#include "engine/scene/fields.h"

#include <fmt/format.h>

#include <ostream>

namespace Drive {
namespace {

template <class T>
std::string Spell(const T& value) {
    return fmt::format("{}", value);
}

// The `g` format drops trailing zeros and keeps six significant digits, so (270, -1.5) reads
// "270,-1.5". There is no space after the comma, which lets the value stand as one word of a
// script.
std::string Spell(Vector2 value) {
    return fmt::format("{:g},{:g}", value.x, value.y);
}

std::string Spell(Vector3 value) {
    return fmt::format("{:g},{:g},{:g}", value.x, value.y, value.z);
}

std::string Spell(const Color& color) {
    const Color32 bytes = Color32::From(color);
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b, bytes.a);
}

// The fold tries the types one after another and keeps the text of the one the field really holds.
// With no match the text stays empty, which tells the caller that the field cannot be read.
template <class... Types>
std::optional<std::string> SpellAsOneOf(const Field& field) {
    std::optional<std::string> text;
    ((text = field.As<Types>() != nullptr ? Spell(*field.As<Types>()) : text), ...);
    return text;
}

// A field with an enum table reads as the name of its value, not as a number.
std::optional<std::string> SpellField(const Field& field) {
    if (field.enumTable == nullptr) {
        return SpellAsOneOf<bool, int, unsigned, int64_t, float, double, std::string, Vector2, Vector3, Color>(field);
    }
    return field.enumTable().NameOf(field.enumValue(field.address));
}

std::optional<float> ReadPose(const Transform& transform, std::string_view name) {
    const std::pair<std::string_view, float> readings[] = {
        {"x", transform.Position().x},   {"y", transform.Position().y},        {"z", transform.Position().z},
        {"rotation", transform.Angle()}, {"scaleX", transform.LocalScale().x}, {"scaleY", transform.LocalScale().y}};
    for (const auto& [key, value] : readings) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> TryReadField(SceneObject& object, std::string_view name) {
    if (const std::optional<float> value = ReadPose(object.GetTransform(), name)) {
        return Spell(*value);
    }
    if (name == "name") {
        return object.Name();
    }
    for (Component* component : object.GetComponents()) {
        // The dot belongs to the prefix, so a name meant for class "TrayItem" is not taken for one
        // of class "Tray".
        const std::string prefix = component->ClassName() + ".";
        const Fields fields = Fields::Of(*component);
        const Field* field = name.starts_with(prefix) ? fields.Find(name.substr(prefix.size())) : nullptr;
        // A field that is found but cannot be spelled does not end the search: a later component
        // of the same class may still answer.
        if (std::optional<std::string> text = field != nullptr ? SpellField(*field) : std::nullopt) {
            return text;
        }
    }
    return std::nullopt;
}

std::string ReadField(SceneObject& object, std::string_view name) {
    if (std::optional<std::string> text = TryReadField(object, name)) {
        return *text;
    }
    throw Failure(fmt::format("{} has no readable field {}", object.Path(), name));
}

void PrintTree(const SceneObject& object, std::ostream& output, int depth) {
    // Returning before the children are reached leaves out everything below an inactive object
    // too.
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    // The empty text is padded to twice the depth, so an object at depth 3 is indented by six
    // spaces.
    output << fmt::format("{:{}}{} at {}", "", 2 * depth, object.Name(), Spell(object.GetTransform().Position()));
    for (const Component* component : object.GetComponents()) {
        output << " ." << component->ClassName() << (component->IsEnabled() ? "" : "(off)");
    }
    output << '\n';
    for (const SceneObject* child : object.Children()) {
        PrintTree(*child, output, depth + 1);
    }
}

void PrintFields(const SceneObject& object, std::ostream& output) {
    for (Component* component : object.GetComponents()) {
        const Fields fields = Fields::Of(*component);
        for (const Field& field : fields.All()) {
            if (const std::optional<std::string> text = SpellField(field)) {
                output << fmt::format("{}.{} = {}\n", component->ClassName(), field.name, *text);
            }
        }
    }
}

} // namespace Drive
