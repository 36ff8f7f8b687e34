#pragma once

#include "engine/scene/component.h"

class Camera;

/// Follows one device finger through the world.
class FingerComponent : public Component {
public:
    using OnFingerEndedDelegate = Callback<>;

    static constexpr float MOVE_THRESHOLD = 0.001f;

    void SetCamera(Camera* camera);
    [[nodiscard]] int FingerId() const { return m_FingerId; }
    /// A negative id is ignored.
    void SetFingerId(int id);
    [[nodiscard]] bool IsActive() const { return m_FingerId != FREE; }
    void SetInactive();
    void SetOnFingerEnded(OnFingerEndedDelegate callback) { m_OnFingerEndedDelegate = std::move(callback); }
    void OnFingerEnded() const;

    /// Jumps to its touch, which does not count as a move.
    void InitPosition();
    /// Takes this frame's step unless it has already, so that a reader need not be updated after it.
    void CatchUp();

    [[nodiscard]] Vector3 Position() const { return GetTransform().Position(); }
    [[nodiscard]] Vector3 LastPosition() const { return m_LastPosition; }
    [[nodiscard]] Vector3 DeltaPosition() const { return Position() - m_LastPosition; }
    [[nodiscard]] bool IsMoving(bool useThreshold) const;
    [[nodiscard]] bool IsMovingInSameDirection(const FingerComponent& other) const;

protected:
    void OnUpdate() override { CatchUp(); }

private:
    static constexpr int FREE = -1;

    void FollowTouch();

    Ref<Camera> m_Camera;
    OnFingerEndedDelegate m_OnFingerEndedDelegate;
    Vector3 m_LastPosition;
    int m_FingerId = FREE;
    int64_t m_LastFrame = -1;
};
