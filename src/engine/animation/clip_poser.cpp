/*
 * Writes the tracks of a clip state onto the properties of an object tree. Pose keeps one set of
 * bindings per layer: when another state or a new start shows up there, TakeOver returns what the
 * old clip resets and binds the new tracks, and Write then samples each binding. Bindings of all
 * layers point by index into one property list that only grows, so the indexes stay valid.
 */
#include "engine/animation/clip_poser.h"

#include "engine/base/log.h"

#include <algorithm>

void ClipPoser::Pose(SceneObject& root, const ClipState& state) {
    // A track that activates an object runs its hooks, and those may come back here.
    if (std::exchange(m_IsPosing, true)) {
        return;
    }
    Layer& layer = m_Layers[state.GetClip().Layer()];
    const bool isSound = Guarded(state.Name(), [&] {
        // The start count tells a replay of the same state, which must bind afresh.
        if (layer.state.Get() != &state || layer.startCount != state.m_StartCount) {
            TakeOver(layer, root, state);
        }
        for (Binding& binding : layer.bindings) {
            Write(binding, state);
        }
    });
    if (!isSound) {
        // If the takeover had already finished, the layer now matches this state with nothing
        // bound, so it poses nothing until the next start or another clip.
        layer.bindings.clear();
    }
    // Each path after the flag was set must reach this line, or later calls would return at once.
    m_IsPosing = false;
}

void ClipPoser::TakeOver(Layer& layer, SceneObject& root, const ClipState& state) {
    for (AnimatedProperty& property : m_Properties) {
        if (property.Exists()) {
            property.RefreshRest();
        }
    }
    // Must run before the layer is overwritten: the bindings point at tracks that the old clip,
    // held by the layer, keeps alive.
    for (const Binding& binding : layer.bindings) {
        AnimatedProperty& property = m_Properties[binding.property];
        if (property.Exists() && layer.clip->Resets(*binding.track)) {
            property.ReturnToRest(binding.span);
        }
    }

    // Empties the bindings and shares the clip, so its tracks outlive a state that the player
    // replaces.
    layer = {.state = state, .startCount = state.m_StartCount, .clip = state.m_Clip};
    for (const ClipTrack& track : layer.clip->Tracks()) {
        if (track.paths.empty()) {
            Bind(layer, root, track, ".");
        }
        for (const std::string& path : track.paths) {
            Bind(layer, root, track, path);
        }
    }
}

void ClipPoser::Bind(Layer& layer, SceneObject& root, const ClipTrack& track, const std::string& path) {
    // A failure costs this one binding; the other paths and tracks are still bound. Optional
    // tracks fail silently.
    try {
        SceneObject* object = path == "." ? &root : root.FindChild(path);
        if (object == nullptr) {
            throw std::invalid_argument(fmt::format("there is no child \"{}\"", path));
        }
        const size_t property = FindOrAddProperty(*object, AnimatedProperty::NameFor(track.field));
        layer.bindings.push_back({&track, property, m_Properties[property].SpanOf(track)});
    } catch (const std::invalid_argument& error) {
        if (!track.isOptional) {
            Log::Error("The clip \"{}\" on {}: {}", layer.clip->Name(), root.Path(), error.what());
        }
    }
}

// Layers that animate the same field of an object share one entry. Entries of vanished objects are
// passed over.
size_t ClipPoser::FindOrAddProperty(SceneObject& object, std::string_view name) {
    const auto isWanted = [&](const AnimatedProperty& property) {
        return property.Exists() && property.Is(object, name);
    };
    const size_t index = std::ranges::find_if(m_Properties, isWanted) - m_Properties.begin();
    if (index == m_Properties.size()) {
        m_Properties.emplace_back(object, name);
    }
    return index;
}

void ClipPoser::Write(Binding& binding, const ClipState& state) {
    AnimatedProperty& property = m_Properties[binding.property];
    if (!property.Exists()) {
        return;
    }
    const Clip& clip = state.GetClip();
    const ClipTrack& track = *binding.track;
    const float time = state.KeyTime(track);
    if (property.Blends()) {
        property.Write(track.keys.Sample(time, clip.EaseOf(track)), binding.span, clip.IsRelative(track));
        return;
    }
    const size_t key = track.keys.KeyIndexAt(time);
    // shownKey is empty after a takeover, so the first text is written whatever its key.
    if (std::exchange(binding.shownKey, key) != key) {
        property.WriteText(track.keys.Keys()[key].text);
    }
}
