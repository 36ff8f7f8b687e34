#pragma once

#include "engine/animation/clip_state.h"
#include "engine/scene/component.h"

class ClipPoser;

/// Whether a clip player moves what it animates while no camera sees it.
enum class eClipCulling { AlwaysAnimate, BasedOnRenderers };

/// Plays named clips on its object and the children. Disabled, it freezes but takes calls; deactivating its object
/// stops it.
class ClipPlayer : public Component {
public:
    struct NamedClip {
        std::string name;
        std::shared_ptr<const Clip> clip;
    };

    ClipPlayer();
    ~ClipPlayer() override;

    void Describe(Fields& fields) override;

    /// Replaces a clip of that name. With no name it goes by the clip's own.
    void AddClip(std::shared_ptr<const Clip> clip, std::string name = {});
    /// The listed clips, then the inline ones.
    [[nodiscard]] std::vector<ClipState*> States();
    [[nodiscard]] ClipState* Find(std::string_view name);
    /// The first clip unless another was named; null when there is none.
    [[nodiscard]] ClipState* DefaultState();
    void SetDefaultClip(std::string name) { m_DefaultClip = std::move(name); }
    void SetAutoplay(bool playsWhenEnabled) { m_Autoplay = playsWhenEnabled; }
    /// Based on renderers, its clips keep their time and send their events while no camera sees a renderer of its
    /// object or children, but pose nothing until one does; a clip that runs out meanwhile still leaves its last pose.
    [[nodiscard]] eClipCulling Culling() const { return m_Culling; }
    void SetCulling(eClipCulling culling) { m_Culling = culling; }
    /// Whether the game's pause holds its clips.
    [[nodiscard]] bool IsPausable() const { return m_IsPausable; }
    void SetPausable(bool isPausable) { m_IsPausable = isPausable; }

    /// Stops the other clips of its layer. It starts at the time it was given, and goes on if it already plays.
    /// No name means the default clip. An unknown name is an error, and gives false.
    bool Play(std::string_view name = {});
    /// Plays it once its layer is free.
    bool Queue(std::string_view name);
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsPlaying(std::string_view name) const;

    /// A stopped clip is rewound and leaves the pose as it is.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    /// Shows the playing clips now, without waiting for the frame.
    void Pose();
    /// Plays that clip if it is not playing, holds it still at that share of its length and shows it now, as a
    /// gauge does. An unknown name gives false.
    bool PoseAt(std::string_view name, float normalizedTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CreateStates();
    ClipState* FindOrReport(std::string_view name);
    [[nodiscard]] bool IsLayerBusy(int layer) const;
    [[nodiscard]] std::vector<std::shared_ptr<ClipState>> PlayingByLayer() const;
    void Advance();
    [[nodiscard]] bool IsCulled() const;
    void StartQueued();
    void Send(const ClipEvent& event, const ClipState& state);

    std::vector<NamedClip> m_ListedClips;
    std::vector<NamedClip> m_InlineClips;
    std::string m_DefaultClip;
    bool m_Autoplay = false;
    eClipCulling m_Culling = eClipCulling::AlwaysAnimate;
    bool m_IsPausable = true;

    bool m_HasStates = false;
    /// Shared, so that a clip outlasts the step in which one of its own events replaces it.
    std::vector<std::shared_ptr<ClipState>> m_States;
    std::vector<Ref<ClipState>> m_Queue;
    std::unique_ptr<ClipPoser> m_Poser;
};
