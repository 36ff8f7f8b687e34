#pragma once

class Camera;

/// The two cameras that every screen is seen through, the world's main camera and the interface camera, for the
/// kits that turn touches into points or fit boxes to the screen. The presentation module keeps them and says, where
/// its types are registered, how they are found; so a scene drawn without the app's launch finds the same cameras.
class ICameraRegistry {
public:
    using Finder = ICameraRegistry& (*)();
    using Probe = bool (*)();

    virtual ~ICameraRegistry() = default;

    /// The registry of the running game, made with its cameras on first use. Throws when no module keeps one.
    static ICameraRegistry& Instance();
    /// True while the registry has not been made yet, or when no module keeps one.
    static bool IsInstanceNull();
    static void SetFinder(Finder instance, Probe isInstanceNull);

    [[nodiscard]] virtual Camera* MainCamera() const = 0;
    /// Null, with an error, when no interface camera is registered.
    [[nodiscard]] virtual Camera* GUICamera() const = 0;
};
