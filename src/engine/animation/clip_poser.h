#pragma once

#include "engine/animation/animated_property.h"
#include "engine/animation/clip_state.h"

#include <deque>
#include <map>

/// Writes a player's clips onto its object tree.
class ClipPoser {
public:
    void Pose(SceneObject& root, const ClipState& state);

private:
    struct Binding {
        const ClipTrack* track;
        size_t property;
        AnimatedProperty::Span span;
        /// Texts are written only when their key changes.
        std::optional<size_t> shownKey;
    };

    /// The clip that last posed on a layer.
    struct Layer {
        Ref<const ClipState> state;
        int startCount = 0;
        std::shared_ptr<const Clip> clip;
        std::vector<Binding> bindings;
    };

    void TakeOver(Layer& layer, SceneObject& root, const ClipState& state);
    void Bind(Layer& layer, SceneObject& root, const ClipTrack& track, const std::string& path);
    size_t FindOrAddProperty(SceneObject& object, std::string_view name);
    void Write(Binding& binding, const ClipState& state);

    std::deque<AnimatedProperty> m_Properties;
    std::map<int, Layer> m_Layers;
    bool m_IsPosing = false;
};
