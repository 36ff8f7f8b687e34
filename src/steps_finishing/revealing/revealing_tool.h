/*
 * Declares a chain of touch-driven tools, each layer building on the one before. The base receives
 * touches through a component it owns, holds the brush settings and tracks whether the player is
 * dragging. The middle layer adds just a list of canvases. The butter piece overrides the touch
 * and lifecycle hooks again to add its own sounds, scale and timer. Positioning and sound are
 * separate virtual steps, so a derived tool can replace one without rewriting the touch handlers.
 */
#pragma once

#include "cooking/appliances/appliance_tool.h"
#include "engine/audio/audio_clip.h"
#include "input_ui/touch/touchable_component.h"

class RevealingCanvas;
class Texture;

/// The tool that paints a revealing surface: its visual follows the finger, and its sounds play while it is dragged.
class RevealingTool : public ApplianceTool, public ITouchable {
public:
    static constexpr const char* LOOP_SFX_TAG = "REVEALING";

    void Describe(Fields& fields) override;

    bool OnTouchBegan(const TouchEvent& evt) override;
    void OnTouchMoved(const TouchEvent& evt) override;
    void OnTouchEnded(const TouchEvent& evt) override;

    [[nodiscard]] float InLineBrushScale() const { return m_InLineBrushScale; }
    [[nodiscard]] float OutLineBrushScale() const { return m_OutLineBrushScale; }
    // Gives a reference to the tool's own pointer, so copy the pointer if the texture must outlive
    // the tool.
    [[nodiscard]] const std::shared_ptr<Texture>& BrushTexture() const { return m_BrushTexture; }
    [[nodiscard]] Transform* ToolVisual() const { return m_ToolVisual; }
    [[nodiscard]] bool IsDragged() const { return m_PlayerIsDragging; }

protected:
    void OnStart() override;
    void OnDestroy() override;

    virtual void SetToolPosition(const TouchEvent& evt);
    virtual void PlaySFX();
    virtual void PlayNextSFX();
    virtual void StopSFX();
    /// Null before the tool starts.
    [[nodiscard]] TouchableComponent* TouchComponent() const { return m_TouchableComponent.get(); }

private:
    std::vector<AudioClipPtr> m_RandomSFX;
    AudioClipPtr m_SFXStart;
    AudioClipPtr m_SFXLoop;
    AudioClipPtr m_SFXEnd;
    Ref<Component> m_TouchableObject;
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Lowest;
    bool m_SwallowsTouches = false;
    float m_InLineBrushScale = 1.0f;
    float m_OutLineBrushScale = 1.0f;
    std::shared_ptr<Texture> m_BrushTexture;
    Ref<Transform> m_ToolVisual;
    bool m_DislayOnTouchOnly = false;
    bool m_HandleMultiTouch = true;
    // The tool is the sole owner. `TouchComponent()` lends out the raw pointer, so callers must
    // not delete it or keep it longer than the tool.
    std::unique_ptr<TouchableComponent> m_TouchableComponent;
    bool m_PlayerIsDragging = false;
    bool m_SFXIsPlaying = false;
};

/// A tool that knows the canvases it paints.
class GreaseTool : public RevealingTool {
public:
    [[nodiscard]] const std::vector<Ref<RevealingCanvas>>& Canvas() const { return m_Canvas; }
    // Replaces the whole list rather than adding to it. A reference taken earlier from `Canvas()`
    // then shows the new list, but iterators into the old one are no longer valid, so don't call
    // this while looping over the canvases.
    void SetCanvas(std::vector<Ref<RevealingCanvas>> canvases) { m_Canvas = std::move(canvases); }

private:
    std::vector<Ref<RevealingCanvas>> m_Canvas;
};

/// A piece of butter that shrinks as the pan gets greased, and sounds while it is rubbed fast.
class GreaseButter : public GreaseTool {
public:
    static constexpr float DEPTH_OFFSET = -0.1f;
    static constexpr float TOUCH_MOVED_NORMAL_SFX_THRESHOLD = 2.0f;
    static constexpr const char* NORMAL_SFX_TAG = "ButterMovedNormal";
    static constexpr float INTERVAL_BETWEEN_REFRESH = 0.5f;

    void Describe(Fields& fields) override;

    bool OnTouchBegan(const TouchEvent& evt) override;
    void OnTouchMoved(const TouchEvent& evt) override;
    void OnTouchEnded(const TouchEvent& evt) override;
    void StopAllLoopingSFX();

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    [[nodiscard]] Vector2 ButterPosition() const;

    AudioClipPtr m_ButterTouchBeganSFX;
    AudioClipPtr m_ButterTouchMovedNormalSFX;
    float m_MinLocalScale = 1.0f;
    bool m_ButterMoving = false;
    Vector2 m_LastTouchPosition{0.0f};
    float m_Timer = 0.0f;
    Vector3 m_OriginalToolScale{1.0f};
};
