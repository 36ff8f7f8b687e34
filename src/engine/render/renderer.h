#pragma once

#include "engine/math/bounds.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

#include <chrono>
#include <optional>

class Material;
class Painter;

/// Something that cameras draw while it is enabled: from far to near, and in the order of creation at equal depth.
class Renderer : public Component {
public:
    /// The enabled renderers on those layers that reach into the area, between those world depths.
    /// Those that a `LayerCache` draws are left out: they are drawn through it.
    static std::vector<Renderer*> InDrawOrder(LayerMask layers, const Rect& area, float nearZ, float farZ);
    /// From far to near, and in the order of creation at equal depth.
    static void SortInDrawOrder(std::vector<Renderer*>& renderers);
    /// Readies what drawing the renderers made since the last call takes, through each camera that would draw them,
    /// a few milliseconds a frame and one renderer at least (`Painter::eMode::WARM_UP`). A screen that waits for them
    /// behind its loading screen then shows no frame held while a program is compiled.
    static void WarmUpMade();
    /// All of them, however long it takes, and whether their pictures are there or not.
    static void WarmUpAllMade();
    /// A renderer first drawn waits, for half a second at most, until those made up to then are warmed up, so that
    /// what a scene shows appears together, and the screen before stays meanwhile, rather than holding a frame while
    /// the programs it draws with are compiled. One made before another that its scene has shown already waits only
    /// for itself. Cameras that draw on the screen ask it, once a frame or more.
    [[nodiscard]] bool WaitsForWarmUp();
    /// Renderers are warmed up in the order they were made; these count them all.
    [[nodiscard]] static uint32_t MadeCount();
    [[nodiscard]] static uint32_t WarmedUpCount();

    void Describe(Fields& fields) override;

    /// Changing it changes all that share it. Without a material nothing is drawn.
    const std::shared_ptr<Material>& SharedMaterial() const { return m_Material; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// The material, made this renderer's own copy at the first call. Null when it has none.
    Material* OwnMaterial();

    virtual Bounds LocalBounds() const = 0;
    /// Current at any time, also while inactive.
    virtual Bounds WorldBounds() const;

    /// Called only with a material. It must not change the scene.
    virtual void Draw(Painter& painter) = 0;
    /// The area (in world units) that it paints at every point with nothing showing through, so that what lies
    /// behind it there need not be drawn. None where a kind of renderer cannot tell.
    [[nodiscard]] virtual std::optional<Rect> OpaqueArea() const;
    [[nodiscard]] bool HidesAll(const Rect& area) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void WarmUpMadeWithin(std::chrono::microseconds budget, bool waitsForPictures);

    std::shared_ptr<Material> m_Material;
    std::weak_ptr<Material> m_OwnCopy;
    uint32_t m_CreationNumber = 0;
    /// Equal to the current drawing pass's number while a layer cache draws it.
    uint64_t m_CachedPass = 0;
    size_t m_ListIndex = 0;
    std::optional<int64_t> m_FirstWaitFrame;
    uint32_t m_WarmUpMark = 0;
    bool m_IsWarm = false;
};
