/*
 * Holds sprite-sheet animation as plain data: a component owns a list of clips, a clip owns its
 * frames and their rate, and a frame names a sprite in an atlas and may carry an event. Nothing
 * here moves time forward. Clips and frames are handed out read-only, so whatever plays them has
 * to keep its own time and position.
 */
#pragma once

#include "engine/scene/component.h"
#include "flow/presentation/sprites/orvik_sprite_atlas_data.h"

class OrvikSpriteAnimationFrame {
public:
    explicit OrvikSpriteAnimationFrame(AtlasPtr atlas = nullptr, int spriteId = 0);

    [[nodiscard]] const AtlasPtr& SpriteAtlas() const { return m_SpriteAtlas; }
    void SetSpriteAtlas(AtlasPtr atlas) { m_SpriteAtlas = std::move(atlas); }
    /// 0 when the atlas has no sprite of the frame's name.
    [[nodiscard]] int SpriteId() const;
    // Set the atlas first: the frame stores a name, not an id, and it takes an atlas to turn one
    // into the other.
    void SetSpriteId(int id);

    [[nodiscard]] bool TriggerEvent() const { return m_TriggerEvent; }
    void SetTriggerEvent(bool triggerEvent) { m_TriggerEvent = triggerEvent; }
    [[nodiscard]] const std::string& EventInfo() const { return m_EventInfo; }
    void SetEventInfo(std::string info) { m_EventInfo = std::move(info); }
    [[nodiscard]] int EventInt() const { return m_EventInt; }
    void SetEventInt(int value) { m_EventInt = value; }
    [[nodiscard]] float EventFloat() const { return m_EventFloat; }
    void SetEventFloat(float value) { m_EventFloat = value; }

    void CopyFrom(const OrvikSpriteAnimationFrame& source) { *this = source; }
    void Describe(Fields& fields);
    void CheckFields() const;

private:
    AtlasPtr m_SpriteAtlas;
    // There is no id member beside it, so SpriteId() depends on both this name and the current
    // atlas.
    std::string m_SpriteName;
    bool m_TriggerEvent = false;
    std::string m_EventInfo;
    int m_EventInt = 0;
    float m_EventFloat = 0.0f;
};

class OrvikSpriteAnimationClip : public Referable {
public:
    enum class eWrapMode { LOOP, ONCE, PING_PONG, PING_PONG_ONCE, SINGLE };

    static constexpr float DEFAULT_FPS = 24.0f;

    [[nodiscard]] const std::vector<OrvikSpriteAnimationFrame>& ClipFrames() const { return m_ClipFrames; }
    // Replaces the whole list, so a reference to a single frame taken earlier from ClipFrames() is
    // no longer valid.
    void SetClipFrames(std::vector<OrvikSpriteAnimationFrame> frames) { m_ClipFrames = std::move(frames); }
    [[nodiscard]] int FrameCount() const { return static_cast<int>(m_ClipFrames.size()); }
    [[nodiscard]] const std::string& ClipName() const { return m_ClipName; }
    void SetClipName(std::string name) { m_ClipName = std::move(name); }
    [[nodiscard]] float FPS() const { return m_FPS; }
    // Must not be 0, since ClipLength() divides by it: 48 frames last 2 seconds at 24 and 4
    // seconds at 12.
    void SetFPS(float fps) { m_FPS = fps; }
    [[nodiscard]] eWrapMode WrapMode() const { return m_WrapMode; }
    void SetWrapMode(eWrapMode mode) { m_WrapMode = mode; }
    /// Kept with the clip for the tools that make it; playback goes frame by frame from the start.
    [[nodiscard]] int LoopIndexStart() const { return m_LoopIndexStart; }
    void SetLoopIndexStart(int index) { m_LoopIndexStart = index; }
    [[nodiscard]] int NumberOfFrameToIncrementBy() const { return m_NumberOfFrameToIncrementBy; }
    void SetNumberOfFrameToIncrementBy(int count) { m_NumberOfFrameToIncrementBy = count; }
    /// In seconds.
    [[nodiscard]] float ClipLength() const { return static_cast<float>(FrameCount()) / m_FPS; }

    void Describe(Fields& fields);

private:
    std::vector<OrvikSpriteAnimationFrame> m_ClipFrames;
    std::string m_ClipName;
    float m_FPS = DEFAULT_FPS;
    int m_LoopIndexStart = 0;
    int m_NumberOfFrameToIncrementBy = 1;
    eWrapMode m_WrapMode = eWrapMode::LOOP;
};

/// The clips that animated sprites play. A clip's id is its index.
class OrvikSpriteAnimationData : public Component {
public:
    // Can't clash with a real id, as indices start at 0; FindClip() gives null for it.
    static constexpr int NO_CLIP = -1;

    [[nodiscard]] const std::vector<OrvikSpriteAnimationClip>& AnimationClips() const { return m_AnimationClips; }
    [[nodiscard]] int GetClipIdByName(std::string_view name) const;
    /// Null for an id outside the list.
    [[nodiscard]] const OrvikSpriteAnimationClip* FindClip(int clipId) const;

    void Describe(Fields& fields) override;
    void CheckFields() const override;

private:
    // Inserting or reordering clips changes which clip a stored id means, while a lookup by name
    // still finds the same one.
    std::vector<OrvikSpriteAnimationClip> m_AnimationClips;
};
