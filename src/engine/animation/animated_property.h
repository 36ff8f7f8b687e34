#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

/// One thing on one object that clips write: its position, rotation, scale or active flag, or a component's field.
/// All the clips of a player share it, and so agree on its value at rest.
class AnimatedProperty {
public:
    /// Which of a property's numbers a track writes.
    struct Span {
        int first = 0;
        int count = 0;
    };

    /// Throws when the track's keys cannot be those of its field.
    static void CheckTrack(const ClipTrack& track);
    /// The same for all fields that are parts of one property, such as "x" and "position".
    static std::string_view NameFor(std::string_view field);

    /// Throws when the object has no such property.
    AnimatedProperty(SceneObject& object, std::string_view name);

    [[nodiscard]] bool Is(const SceneObject& object, std::string_view name) const;
    [[nodiscard]] bool Exists() const { return m_Object && (m_Field.address == nullptr || m_Component); }
    /// Texts and flags do not: they go from key to key.
    [[nodiscard]] bool Blends() const { return m_Width > 0; }
    [[nodiscard]] Span SpanOf(const ClipTrack& track) const;

    /// Where something other than a clip has put it, that is its new rest.
    void RefreshRest();
    void Write(Vector4 numbers, Span span, bool isRelative);
    void WriteText(const std::string& text);
    void ReturnToRest(Span span);

private:
    enum class eKind { POSITION, ROTATION, SCALE, ACTIVE, ENABLED, FIELD };

    void FindField(std::string_view name);
    [[nodiscard]] Vector4 Numbers() const;
    void SetNumbers(Vector4 numbers);
    /// None for a kind of field that cannot be read back.
    [[nodiscard]] std::optional<std::string> Text() const;

    Ref<SceneObject> m_Object;
    std::string m_Name;
    eKind m_Kind = eKind::FIELD;
    int m_Width = 0;
    Ref<Component> m_Component;
    Field m_Field{};
    Vector4 m_Rest;
    Vector4 m_Written;
    std::optional<std::string> m_RestText;
    std::optional<std::string> m_WrittenText;
};
