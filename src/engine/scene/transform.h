#pragma once

#include "engine/base/ref.h"
#include "engine/math/vectors.h"

#include <cstdint>

class SceneObject;

/// Where a scene object stands. What has no "Local" in its name is in world space. Angles are in degrees,
/// counter-clockwise, and read back in 0..360.
class Transform final : public Referable {
public:
    explicit Transform(SceneObject& owner) : m_Owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform() override = default;

    [[nodiscard]] SceneObject& Owner() const { return m_Owner; }

    [[nodiscard]] Vector3 LocalPosition() const { return m_LocalPosition; }
    [[nodiscard]] Vector3 LocalScale() const { return m_LocalScale; }
    [[nodiscard]] Quaternion LocalRotation() const { return m_LocalRotation; }
    [[nodiscard]] Vector3 LocalEulerAngles() const;
    /// About z.
    [[nodiscard]] float LocalAngle() const { return LocalEulerAngles().z; }
    void SetLocalPosition(Vector3 position);
    void SetLocalScale(Vector3 scale);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalEulerAngles(Vector3 degrees);
    void SetLocalAngle(float degrees);

    [[nodiscard]] Vector3 Position() const { return LocalToWorld()[3]; }
    [[nodiscard]] Vector3 WorldScale() const;
    [[nodiscard]] Quaternion Rotation() const;
    [[nodiscard]] Vector3 EulerAngles() const;
    [[nodiscard]] float Angle() const { return EulerAngles().z; }
    [[nodiscard]] Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    [[nodiscard]] Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    [[nodiscard]] Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    void SetPosition(Vector3 position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(Vector3 degrees);
    void SetAngle(float degrees);

    /// Along the world's axes.
    void Move(Vector3 offset) { SetPosition(Position() + offset); }
    /// About its own axes.
    void Rotate(Vector3 degrees);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

    [[nodiscard]] const Matrix4& LocalToWorld() const;
    [[nodiscard]] Vector3 PointToWorld(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    [[nodiscard]] Vector3 PointToLocal(Vector3 world) const;

    /// Changes whenever the world pose does, for those who keep something derived from it.
    [[nodiscard]] uint32_t Version() const;

    void CopyLocalPose(const Transform& from);

private:
    friend class SceneObject;

    [[nodiscard]] const Transform* ParentTransform() const;
    void Invalidate();

    SceneObject& m_Owner;
    Vector3 m_LocalPosition;
    Vector3 m_LocalScale{1};
    Quaternion m_LocalRotation;
    Vector3 m_LocalEulerAngles;
    mutable Matrix4 m_LocalToWorld;
    mutable uint32_t m_Version = 0;
    mutable bool m_IsStale = true;
};
