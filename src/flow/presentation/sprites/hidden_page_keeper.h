#pragma once

#include <memory>

class Material;
class SceneObject;

/// A component that shows sprites of its object long after its scene is read, as a hint's hand after its first wait.
/// Until then nothing would hold their pages, which are let go with the closed scenes' pictures and read and sent
/// again at the first showing: the keeper holds the pages of those hidden as the scene is read.
class HiddenPageKeeper {
public:
    /// The keeper of a sprite that is hidden as its scene is read: the nearest above it, or on it, when it or an
    /// object between them is hidden. Null when the sprite lies under no keeper or shows as it is read, its renderer
    /// holding the page then.
    [[nodiscard]] static HiddenPageKeeper* OfHidden(const SceneObject& sprite);

    virtual void KeepPage(std::shared_ptr<Material> page) = 0;

protected:
    ~HiddenPageKeeper() = default;
};
