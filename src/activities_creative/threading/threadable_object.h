#pragma once

#include "core/observer/subject.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "input_ui/touch/touchable_component.h"

class BoxCollider;
class Renderer;
class ThreadingLace;

/// A bead. It follows the finger once dragged far enough, half transparent and turned towards the nearest lace, and
/// tells its observers its state as a table with one entry, "State". A lace places it while it rests or slides.
class ThreadableObject : public Subject, public ITouchable {
public:
    enum class eThreadableObjectState { IDLE = 0, DRAGGING = 1 };

    static constexpr float DRAG_Z_DEPTH = -20.0f;
    static constexpr float DRAG_DISTANCE_THRESHOLD = 20.0f;
    static constexpr float DEFAULT_OPACITY = 1.0f;
    static constexpr float OPACITY_ON_MOVE = 0.5f;
    static constexpr std::string_view STATE_KEY = "State";

    void Describe(Fields& fields) override;

    /// Gives the copy this bead's `IsEnabled`.
    virtual void Clone(ThreadableObject& newThreadableObject);
    virtual void SetThreadableObjectColor(const Color& color);
    virtual void DisableTouchableComponent();
    bool OnTouchBegan(const TouchEvent& touch) override;
    void OnTouchMoved(const TouchEvent& touch) override;
    void OnTouchEnded(const TouchEvent& touch) override;
    /// Its up direction becomes (-t.y, t.x): across the curve.
    virtual void SetPerpendicularToTangent(Vector2 tangent);
    virtual void SetPosition(const TouchEvent& touch);
    virtual void SetRotation(const TouchEvent& touch);
    virtual void SetOpacity(float opacity);
    virtual void OnItemDragged(const TouchEvent& touch);
    virtual void OnItemFirstDrag(const TouchEvent& touch);
    void UnregisterTouchableComponent();

    /// The world bounds of its hit box; empty without one.
    [[nodiscard]] ::Bounds Bounds() const;
    /// Its hit box's width along its own x axis in world units, whichever way it is turned.
    [[nodiscard]] float Width() const;
    [[nodiscard]] BoxCollider* HitBox() const;

    [[nodiscard]] const std::string& ItemId() const { return m_ItemId; }
    [[nodiscard]] eThreadableObjectState State() const { return m_CurrentState; }
    [[nodiscard]] bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool isEnabled);
    [[nodiscard]] bool IsNewThreadableObject() const { return m_IsNewThreadableObject; }
    void SetIsNewThreadableObject(bool isNew) { m_IsNewThreadableObject = isNew; }
    [[nodiscard]] bool IsSliding() const { return m_IsSliding; }
    void SetIsSliding(bool isSliding) { m_IsSliding = isSliding; }
    [[nodiscard]] bool SlideInitiated() const { return m_SlideInitiated; }
    void SetSlideInitiated(bool initiated) { m_SlideInitiated = initiated; }
    [[nodiscard]] float CurrentRatioOnThreadingLace() const { return m_CurrentRatioOnThreadingLace; }
    void SetCurrentRatioOnThreadingLace(float ratio) { m_CurrentRatioOnThreadingLace = ratio; }
    [[nodiscard]] float GoalRatioOnThreadingLace() const { return m_GoalRatioOnThreadingLace; }
    void SetGoalRatioOnThreadingLace(float ratio) { m_GoalRatioOnThreadingLace = ratio; }
    [[nodiscard]] float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    [[nodiscard]] ThreadingLace* ClosestThreadingLace() const;
    void SetClosestThreadingLace(ThreadingLace* lace);
    [[nodiscard]] bool IsDragged() const { return m_IsDragged; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void CollectRenderers();
    void SetState(eThreadableObjectState state);
    [[nodiscard]] Vector3 TouchWorldPoint(const TouchEvent& touch) const;
    [[nodiscard]] TouchableComponent* TouchComponent() const { return m_TouchComponent.get(); }

    std::string m_ItemId;
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Interface6;
    AudioClipPtr m_OnTouchBeganSFX;
    AudioClipPtr m_OnTouchEndedSFX;
    float m_OnDragScaleMultiplier = 1.0f;
    std::vector<Ref<Renderer>> m_Sprites;
    Ref<ThreadingLace> m_ClosestThreadingLace;
    std::unique_ptr<TouchableComponent> m_TouchComponent;
    Vector3 m_InitialTouchPosition;
    eThreadableObjectState m_CurrentState = eThreadableObjectState::IDLE;
    bool m_IsDragged = false;
    bool m_IsEnabled = false;
    bool m_IsNewThreadableObject = true;
    bool m_IsSliding = false;
    bool m_SlideInitiated = false;
    float m_CurrentRatioOnThreadingLace = -1.0f;
    float m_GoalRatioOnThreadingLace = -1.0f;
    float m_Speed = 0.5f;
};
