/*
 * Keeps a pose as local position, scale and rotation, and works out world values by walking up the
 * parents. The matrix is cached: a local setter that changes something marks the transform and all
 * below it stale, and LocalToWorld recomputes it on the next read. World setters bring their
 * argument into the parent's space and pass it to the local ones. The rotation is held twice, as a
 * quaternion and as angles, so both must change together.
 */
#include "engine/scene/transform.h"

#include "engine/math/math.h"
#include "engine/scene/scene_object.h"

namespace {

Vector3 DivideOrZero(Vector3 v, Vector3 by) {
    return {by.x != 0.0f ? v.x / by.x : 0.0f, by.y != 0.0f ? v.y / by.y : 0.0f, by.z != 0.0f ? v.z / by.z : 0.0f};
}

/// A rotation as it appears through a scale: a mirror turns it the other way.
Quaternion Mirrored(const Quaternion& q, Vector3 scale) {
    const Vector3 sign(Math::Sign(scale.x), Math::Sign(scale.y), Math::Sign(scale.z));
    // Each component takes the signs of the other two axes, so two mirrors cancel out. With scale
    // (-1, 1, 1), x stays while y and z flip, and a turn of 30 about z shows as -30. Where no sign
    // is 0, doing it twice gives the rotation back.
    return {q.w, q.x * sign.y * sign.z, q.y * sign.x * sign.z, q.z * sign.x * sign.y};
}

float WithinTurn(float degrees) {
    const float wrapped = Math::Repeat(degrees, 360.0f);
    // A wrapped value of 360 itself becomes 0, which keeps the range half open.
    return wrapped < 360.0f ? wrapped : 0.0f;
}

} // namespace

Vector3 Transform::LocalEulerAngles() const {
    return {WithinTurn(m_LocalEulerAngles.x), WithinTurn(m_LocalEulerAngles.y), WithinTurn(m_LocalEulerAngles.z)};
}

void Transform::SetLocalPosition(Vector3 position) {
    if (position != m_LocalPosition) {
        m_LocalPosition = position;
        Invalidate();
    }
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale != m_LocalScale) {
        m_LocalScale = scale;
        Invalidate();
    }
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    if (rotation != m_LocalRotation) {
        m_LocalRotation = glm::normalize(rotation);
        m_LocalEulerAngles = Math::ToEuler(m_LocalRotation);
        Invalidate();
    }
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    if (degrees != m_LocalEulerAngles) {
        // Kept as given, not wrapped: 370 is stored, and LocalEulerAngles reads it as 10.
        m_LocalEulerAngles = degrees;
        m_LocalRotation = Math::FromEuler(degrees);
        Invalidate();
    }
}

void Transform::SetLocalAngle(float degrees) {
    SetLocalEulerAngles(WithZ(m_LocalEulerAngles, degrees));
}

Vector3 Transform::WorldScale() const {
    const Transform* parent = ParentTransform();
    return parent != nullptr ? parent->WorldScale() * m_LocalScale : m_LocalScale;
}

Quaternion Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent != nullptr ? parent->Rotation() * Mirrored(m_LocalRotation, parent->WorldScale()) : m_LocalRotation;
}

Vector3 Transform::EulerAngles() const {
    const Quaternion rotation = Rotation();
    return rotation == m_LocalRotation ? LocalEulerAngles() : Math::ToEuler(rotation);
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = ParentTransform();
    SetLocalPosition(parent != nullptr ? parent->PointToLocal(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = ParentTransform();
    // Solves Rotation() for the local part: the parent's turn is undone first, then the mirroring,
    // which is its own inverse.
    SetLocalRotation(parent != nullptr ? Mirrored(glm::conjugate(parent->Rotation()) * rotation, parent->WorldScale())
                                       : rotation);
}

void Transform::SetEulerAngles(Vector3 degrees) {
    SetRotation(Math::FromEuler(degrees));
    // Where no parent turns or mirrors it, the angles read back exactly as they were given.
    if (m_LocalRotation == glm::normalize(Math::FromEuler(degrees))) {
        // SetLocalRotation may have derived another triple for the same rotation. The quaternion
        // stays as it is, so nothing needs invalidating.
        m_LocalEulerAngles = degrees;
    }
}

void Transform::SetAngle(float degrees) {
    SetEulerAngles(WithZ(EulerAngles(), degrees));
}

void Transform::Rotate(Vector3 degrees) {
    SetLocalRotation(m_LocalRotation * Math::FromEuler(degrees));
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = glm::angleAxis(degrees * Math::DEG_TO_RAD, Math::Normalized(axis));
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

const Matrix4& Transform::LocalToWorld() const {
    if (m_IsStale) {
        const glm::mat3 axes = glm::mat3_cast(m_LocalRotation);
        const Matrix4 local(Vector4(axes[0] * m_LocalScale.x, 0), Vector4(axes[1] * m_LocalScale.y, 0),
                            Vector4(axes[2] * m_LocalScale.z, 0), Vector4(m_LocalPosition, 1));
        const Transform* parent = ParentTransform();
        // Asking the parent refreshes it first, so a transform does not become fresh under a stale
        // one. Invalidate depends on this when it stops early.
        m_LocalToWorld = parent != nullptr ? parent->LocalToWorld() * local : local;
        m_IsStale = false;
        ++m_Version;
    }
    return m_LocalToWorld;
}

Vector3 Transform::PointToLocal(Vector3 world) const {
    const Transform* parent = ParentTransform();
    const Vector3 inParent = parent != nullptr ? parent->PointToLocal(world) : world;
    // Undoes the pose in reverse order: position, rotation, scale. Unrotated at x = 10 with scale
    // 2, a point at 14 gives (14 - 10) / 2 = 2.
    return DivideOrZero(glm::conjugate(m_LocalRotation) * (inParent - m_LocalPosition), m_LocalScale);
}

uint32_t Transform::Version() const {
    // The count moves only when the matrix is recomputed, so a pending change must be worked out
    // before it is read.
    static_cast<void>(LocalToWorld());
    return m_Version;
}

void Transform::CopyLocalPose(const Transform& from) {
    m_LocalPosition = from.m_LocalPosition;
    m_LocalScale = from.m_LocalScale;
    m_LocalRotation = from.m_LocalRotation;
    m_LocalEulerAngles = from.m_LocalEulerAngles;
    Invalidate();
}

const Transform* Transform::ParentTransform() const {
    return m_Owner.m_Parent != nullptr ? &m_Owner.m_Parent->m_Transform : nullptr;
}

// All that lies below a stale transform is stale already.
void Transform::Invalidate() {
    if (std::exchange(m_IsStale, true)) {
        return;
    }
    for (const auto& child : m_Owner.m_Children) {
        child->m_Transform.Invalidate();
    }
}
