#pragma once

#include "engine/scene/component.h"

class Renderer;
class Texture;

/// Feeds the masking shader of its renderer: the mask's texture, centre, turn and size in the world.
class WorldSpaceMask : public Component {
public:
    static constexpr const char* MASK_TEXTURE = "_MaskTex";
    static constexpr const char* MASK_CENTER = "_MaskCenter";
    static constexpr const char* MASK_ROTATION_MATRIX = "_MaskRotationMatrix";
    static constexpr const char* MASK_SIZE = "_MaskSize";

    void SetMask(Transform* anchor, std::shared_ptr<Texture> mask);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    [[nodiscard]] virtual Renderer* MaskedRenderer() const { return m_Renderer; }
    /// What the texture's pixels are multiplied by to give the mask's size in the world.
    [[nodiscard]] virtual Vector3 MaskScale() const;

    Ref<Transform> m_MaskAnchor;
    std::shared_ptr<Texture> m_MaskTexture;

private:
    Ref<Renderer> m_Renderer;
};

/// The same for the menu's icons, which look their renderer up each time. An icon is scaled to fit its button, so
/// its window is measured by the anchor's scale, and stays one size whatever the icon.
class WorldSpaceMaskApplianceIcons : public WorldSpaceMask {
protected:
    [[nodiscard]] Renderer* MaskedRenderer() const override;
    [[nodiscard]] Vector3 MaskScale() const override;
};
