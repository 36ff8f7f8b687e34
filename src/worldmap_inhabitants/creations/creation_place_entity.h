#pragma once

#include "core/state/mini_game_id.h"
#include "engine/audio/audio_clip.h"
#include "worldmap/entities/entity.h"

#include <string>

class Touchable;
class VFXAnimator;
struct TouchEventArgs;

/// One of the map's places for something the child made and can come back to: it shows the picture saved for it, and
/// a tap on it opens the activity that uses it up. The kinds of creation say what they keep and when they show.
class CreationPlaceEntity : public Entity {
public:
    static constexpr const char* ENTITY_KEY = "ENTITY_KEY";
    /// How much a held-back tap swells the creation, and for how long it wobbles.
    static constexpr float HELD_BACK_PUNCH = 0.12f;
    static constexpr float HELD_BACK_SECONDS = 0.45f;

    void Describe(Fields& fields) override;
    void HandleTouch(Touchable& sender, const TouchEventArgs& args);
    /// While the map's payoff holds every finger, a tap on the new creation cannot open it yet; it wobbles and
    /// sounds, so that the child sees her tap was felt.
    void HandleHeldBackTouch(Touchable& sender, const TouchEventArgs& args);

protected:
    void OnCreate() override;
    void OnDestroy() override;

    /// The activity a tap opens, told which place it came from.
    [[nodiscard]] virtual WorldMap::eMiniGameId TappedMinigame() const = 0;
    /// Whether this place's picture, saved under the data folder's FOLDER, was found and put on its renderer.
    /// A kept picture is one that a record names: its loss is said.
    bool LoadPictureFrom(const std::string& folder, bool isKept);
    /// Brings the place into view: under its twirl when the creation is new, else at once.
    void Appear(bool isNew);

private:
    /// Brings a new creation in under its twirl; without one it simply appears.
    Ref<VFXAnimator> m_VFXAnimator;
    AudioClipPtr m_HeldBackSFX;
    Ref<Touchable> m_Touchable;
};
