#pragma once

#include "engine/animation/curve.h"
#include "engine/assets/asset.h"

enum class eClipWrap {
    /// Stops and rewinds at its end, leaving the last pose.
    Once,
    Loop,
    PingPong,
    /// Goes on playing its last pose.
    Hold,
};

/// The keys of one field, for each of the children it names.
struct ClipTrack {
    void Describe(Fields& fields);
    void OnAfterLoad() const;

    /// None stands for the player's own object.
    std::vector<std::string> paths;
    std::string field;
    Curve keys;
    std::optional<eEase> ease;
    std::optional<bool> isRelative;
    float delay = 0.0f;
    bool isOptional = false;
};

struct ClipEvent {
    void Describe(Fields& fields);

    float time = 0.0f;
    std::string method;
    std::string text;
    std::string path;
};

/// Keyed motion of an object and its children, for a ClipPlayer to play.
class Clip : public Asset {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] float Length() const;
    [[nodiscard]] eClipWrap Wrap() const { return m_Wrap; }
    /// A player plays one clip at a time on each layer; a higher layer writes last.
    [[nodiscard]] int Layer() const { return m_Layer; }
    [[nodiscard]] const std::vector<ClipTrack>& Tracks() const { return m_Tracks; }
    [[nodiscard]] const std::vector<ClipEvent>& Events() const { return m_Events; }

    [[nodiscard]] eEase EaseOf(const ClipTrack& track) const { return track.ease.value_or(m_Ease); }
    [[nodiscard]] bool IsRelative(const ClipTrack& track) const { return track.isRelative.value_or(m_IsRelative); }
    /// Whether what the track moved goes back to rest when another clip takes over.
    [[nodiscard]] bool Resets(const ClipTrack& track) const { return m_Resets || IsRelative(track); }

private:
    std::vector<ClipTrack> m_Tracks;
    std::vector<ClipEvent> m_Events;
    std::optional<float> m_Length;
    eClipWrap m_Wrap = eClipWrap::Once;
    eEase m_Ease = eEase::Linear;
    int m_Layer = 0;
    bool m_IsRelative = false;
    bool m_Resets = false;
};
