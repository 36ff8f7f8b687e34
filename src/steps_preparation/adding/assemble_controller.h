#pragma once

#include "core/observer/subject_observer.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_clip.h"

class BakingTouchableObject;
class HintAnimation;

/// One part of a dessert that the child puts in place, as the top half onto the filling: it waits at its separated
/// anchor and moves to its assembled anchor after a swipe in its direction, or follows a drag there.
class AssembleController : public SubjectObserver {
public:
    enum class eMoveDirection { UP, DOWN };
    enum class eMoveType { DRAG, SWIPE };
    enum class eAssemblingEvent { ASSEMBLING, ASSEMBLED };

    static constexpr float MOVE_DISTANCE_THRESHOLD = 10.0f;
    static constexpr float MOVEMENT_SPEED = 200.0f;

    void Describe(Fields& fields) override;
    void OnNotify(ISubject& sender, const Boxed& args) override;

    /// Back to the separated anchor, with its hint.
    virtual void Reset();
    virtual void StartHintAnimation();
    virtual void StopHintAnimation();
    virtual void SetTopLayerActive(bool isActive);

    [[nodiscard]] SceneObject* AssembledAnchor() const { return m_TopLayerAssembledAnchor.Get(); }
    [[nodiscard]] const std::string& AssemblingType() const { return m_AssemblingType; }
    [[nodiscard]] bool IsAssembled() const { return m_IsAssembled; }
    [[nodiscard]] bool IsAssembling() const { return m_IsAssembling; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void StartAssembling();
    virtual void OnAssemblingCompleted();
    /// At every step of the part's motion.
    virtual void OnAssemblingUpdate() {}
    virtual void OnTouchBegan(Vector3 position);
    virtual void OnTouchEnded(Vector3 position);
    virtual void OnTouchMoved(Vector3 position);
    virtual void SetPositionY(float y);

private:
    [[nodiscard]] bool IsSwipeAssembling(Vector3 from, Vector3 to) const;
    void FollowDrag(float fingerY);

    Ref<SceneObject> m_TopLayer;
    Ref<SceneObject> m_TopLayerSeparatedAnchor;
    Ref<SceneObject> m_TopLayerAssembledAnchor;
    Ref<BakingTouchableObject> m_TouchableObject;
    eMoveDirection m_MoveDirection = eMoveDirection::DOWN;
    eMoveType m_MoveType = eMoveType::SWIPE;
    Ref<HintAnimation> m_HintAnimation;
    AudioClipPtr m_AssemblingCompleteSFX;
    float m_DragSnapThreshold = 0.0f;
    Vector3 m_LastTouchedPosition;
    bool m_IsAssembled = false;
    bool m_IsAssembling = false;
    std::string m_AssemblingType;
    bool m_StartHintOnEnable = true;
    float m_MinDessertPartExtents = 0.0f;
    Vector3 m_DessertPartExtents;
    Tween m_AssemblingMove;
};
