#pragma once

#include "engine/scene/component.h"

class BlenderLayer;
class SpecialIngredient;

/// Stacks a jug's ingredient layers from a bottom anchor up to a top limit, each sinking a little into the one below.
/// Once a layer passes the top, it and every later one come in empty: the jug looks full.
class BlenderLayerController : public Component {
public:
    static constexpr float LAYER_OVERLAP_FACTOR = 0.2f;
    static constexpr float Z_DISTANCE_BTW_LAYERS = 0.5f;

    [[nodiscard]] const std::vector<Ref<BlenderLayer>>& Layers() const { return m_Layers; }
    [[nodiscard]] bool IsTopReached() const { return m_IsTopReached; }

    virtual void ShowLayers();
    virtual void HideLayers(float ratio);
    /// Only blender layers are stacked.
    virtual void OnSpecialIngredientAdded(SpecialIngredient& piece);
    virtual void OnSpecialIngredientRemoved(SpecialIngredient& piece);
    [[nodiscard]] virtual Vector3 GetLastLayerPosition() const;
    [[nodiscard]] virtual bool IsExceedingOnAdd(float layerHeight) const;
    virtual void AddLayer(SpecialIngredient& piece);
    virtual void RemoveLayer(BlenderLayer& layer);
    virtual void PositionLastLayer();
    virtual void Reset() {}
    virtual void OnLayerRemoved() {}
    virtual void CheckReachedTop();

    /// Searching down from that index, or from the last with -1.
    [[nodiscard]] BlenderLayer* GetLastLayerContainingCollider(int startingFromIndex) const;

    void Describe(Fields& fields) override;

protected:
    void OnDestroy() override;

private:
    [[nodiscard]] int IndexOf(const BlenderLayer& layer) const;

    float m_LayerOverlapFactor = LAYER_OVERLAP_FACTOR;
    float m_DepthBTWLayers = Z_DISTANCE_BTW_LAYERS;
    Ref<Transform> m_MinLayer;
    Ref<Transform> m_MaxLayer;
    std::vector<Ref<BlenderLayer>> m_Layers;
    bool m_IsTopReached = false;
};
