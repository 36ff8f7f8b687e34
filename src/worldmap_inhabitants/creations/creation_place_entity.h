#pragma once

#include "worldmap/entities/entity.h"
#include "worldmap/mini_game_id.h"

#include <string>

class Touchable;
class VFXAnimator;
struct TouchEventArgs;

/// One of the map's places for something the child made and can come back to: it shows the picture saved for it, and
/// a tap on it opens the activity that uses it up. The kinds of creation say what they keep and when they show.
class CreationPlaceEntity : public Entity {
public:
    static constexpr const char* ENTITY_KEY = "ENTITY_KEY";

    void Describe(Fields& fields) override;
    virtual void HandleTouch(Touchable& sender, const TouchEventArgs& args);

protected:
    void OnCreate() override;
    void OnDestroy() override;

    /// The activity a tap opens, told which place it came from.
    [[nodiscard]] virtual WorldMap::eMiniGameId TappedMinigame() const = 0;
    /// Whether this place's picture, saved under the data folder's FOLDER, was found and put on its renderer.
    bool LoadPictureFrom(const std::string& folder);
    /// Brings the place into view: under its twirl when the creation is new, else at once.
    void Appear(bool isNew);

private:
    /// Brings a new creation in under its twirl; without one it simply appears.
    Ref<VFXAnimator> m_VFXAnimator;
    Ref<Touchable> m_Touchable;
};
