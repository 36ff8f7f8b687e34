#pragma once

#include "engine/base/ref.h"
#include "engine/scene/component.h"

class Camera;

/// The root of a screen of canvas elements. They lie in the scene; the camera reads the pointer for them.
class UICanvas : public Component {
public:
    enum class eRenderMode { ScreenSpaceCamera, WorldSpace };

    void Describe(Fields& fields) override;

    [[nodiscard]] eRenderMode RenderMode() const { return m_RenderMode; }
    void SetRenderMode(eRenderMode mode) { m_RenderMode = mode; }
    /// The camera that turns pointer positions into the canvas's space; the main camera while unset.
    [[nodiscard]] Camera* EventCamera() const;
    void SetEventCamera(Camera* camera);

private:
    eRenderMode m_RenderMode = eRenderMode::WorldSpace;
    Ref<Camera> m_WorldCamera;
};

/// Fades and switches off the input of all the canvas elements below it.
class CanvasGroup : public Component {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }
    [[nodiscard]] bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool isInteractable) { m_Interactable = isInteractable; }
    /// Whether touches reach the elements below it.
    [[nodiscard]] bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }

    /// The product of the alphas of every group above the object, itself included.
    [[nodiscard]] static float AlphaAt(const SceneObject& object);
    /// False when any group above the object, itself included, is not interactable.
    [[nodiscard]] static bool AllowsInteraction(const SceneObject& object);
    [[nodiscard]] static bool AllowsRaycasts(const SceneObject& object);

private:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
};
