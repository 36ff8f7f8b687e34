#pragma once

#include "engine/scene/component.h"

#include <map>
#include <optional>

/// How an activity can end; a numbered key is the slot on the map that the new creation takes.
enum class eSessionPersistentCameraKey {
    Wish_Complete,
    Activity_Complete,
    Activity_Quit,
    BalloonBouquet0,
    BalloonBouquet1,
    BalloonBouquet2,
    BalloonBouquet3,
    BalloonBouquet4,
    BalloonBouquet5,
    FlowerBouquet0,
    FlowerBouquet1,
    FlowerBouquet2,
    FlowerBouquet3,
    FlowerBouquet4,
    FlowerBouquet5,
    Cake0,
    Cake1,
    Cake2,
    Slush0,
    Slush1,
    Slush2,
    Slush3,
    Slush4,
    Slush5
};

/// Remembers, while the app runs, where the map's camera is to look when the child comes back. It sits on that camera.
class SessionPersistentCamera : public Component {
public:
    /// True once the map has been left.
    static bool IsHandlingCamera();
    static void SetCurrentKey(std::string key);
    [[nodiscard]] static const std::string& CurrentKey();
    static void SetCustomPosition(const std::string& key, Vector3 position);
    static void SetCustomZoom(const std::string& key, float zoomRatio);
    static void SetCustomValues(const std::string& key, Vector3 position, float zoomRatio);
    static Vector3 GetCurrentPosition();
    static float GetCurrentZoomLevel();

    /// Applies the current key's framing, or else the one the map was left with, and forgets every key.
    virtual void UpdateCamera();

protected:
    struct Framing {
        std::optional<Vector3> position;
        std::optional<float> zoomRatio;
    };

    void OnDestroy() override;

    /// What is stored under the current key; the key and all stored framings are then forgotten.
    static Framing TakeFraming();
    static void Apply(const Framing& framing);

private:
    struct Memory {
        std::map<std::string, Framing> framings;
        Framing whenLeft;
        std::string currentKey;
    };

    static void MoveCameraToPosition(Vector3 worldPosition);
};
