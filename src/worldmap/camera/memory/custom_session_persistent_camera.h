#pragma once

#include "worldmap/camera/memory/session_persistent_camera.h"

/// Chooses the framing by how the activity ended, and leaves the camera alone when the booth stored none for that.
class CustomSessionPersistentCamera : public SessionPersistentCamera {
public:
    static constexpr const char* BALLOON_BOUQUET_KEY_PREFIX = "BalloonBouquet";
    static constexpr const char* FLOWER_BOUQUET_KEY_PREFIX = "FlowerBouquet";
    static constexpr const char* CAKE_KEY_PREFIX = "Cake";
    static constexpr const char* SLUSH_KEY_PREFIX = "Slush";
    static constexpr const char* PROGRESSION_METER_ENTITY_KEY = "ProgressionMeterEntity";

    void UpdateCamera() override;

protected:
    /// The creation slots that the new bouquet, cake or slush will take.
    virtual void SetCurrentKeyForBalloonBouquet();
    virtual void SetCurrentKeyForFlowerBouquet();
    virtual void SetCurrentKeyForCake();
    virtual void SetCurrentKeyForSlush();
    /// Looks at the current character's heart meter, unless a framing is stored under that key.
    virtual void SetCurrentKeyForMeter();

private:
    void ChooseCurrentKey();
};
