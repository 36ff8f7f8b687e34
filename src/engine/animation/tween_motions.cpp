/*
 * Turns a tween's progress into values written to a transform, a material or a callback. Begin has
 * to run before the first Apply: where a motion starts from a live value, it captures it there,
 * and the length it returns lets a speed be turned into seconds. Apply then works from the
 * captured state. Progress arrives already eased, so it may lie outside 0 to 1.
 */
#include "engine/animation/tween_motions.h"

#include "engine/animation/ease.h"
#include "engine/math/math.h"
#include "engine/platform/random.h"
#include "engine/render/material.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float HALF_TURN = 180.0f;

template <class T>
T Blend(const T& from, const T& to, float progress) {
    // Interpolation can miss the end by a rounding error, so at exactly 1 the end itself is
    // returned.
    return progress == 1.0f ? to : Math::LerpUnclamped(from, to, progress);
}

// With 5 swings the callers get 1, 0.8, 0.6 and 0.4. Their loops do not run for zero swings, so
// nothing is divided by zero.
float StrengthLeft(int swing, int swings) {
    return 1.0f - static_cast<float>(swing) / static_cast<float>(swings);
}

} // namespace

float ValueMotion::Begin() {
    return std::abs(m_To - m_From);
}

void ValueMotion::Apply(float progress) {
    m_Apply(Blend(m_From, m_To, progress));
}

float PathMotion::Begin() {
    // The start becomes the first point, so Begin may run only once. Points 3 and then 4 units
    // apart give the distances 0, 3, 7.
    m_Points.insert(m_Points.begin(), m_Channel.Get());
    m_Distances = {0.0f};
    for (size_t index = 1; index < m_Points.size(); ++index) {
        m_Distances.push_back(m_Distances.back() + glm::distance(m_Points[index - 1], m_Points[index]));
    }
    return m_Distances.back();
}

void PathMotion::Apply(float progress) {
    // A path given no points ends here too; the search below needs at least two.
    if (progress == 1.0f || m_Distances.back() == 0.0f) {
        m_Channel.Set(m_Points.back());
        return;
    }
    // An overshoot carries on along the first or the last segment.
    const float distance = progress * m_Distances.back();
    // Leaving out the first and last distance keeps `end` a valid segment end. For distances 0, 3,
    // 7 and progress 0.5, distance is 3.5, `end` is 2 and `along` is 0.5 / 4 = 0.125.
    const size_t end = std::upper_bound(m_Distances.begin() + 1, m_Distances.end() - 1, distance) - m_Distances.begin();
    const float length = m_Distances[end] - m_Distances[end - 1];
    const float along = length > 0.0f ? (distance - m_Distances[end - 1]) / length : 1.0f;
    m_Channel.Set(Blend(m_Points[end - 1], m_Points[end], along));
}

float ShortestTurnMotion::Begin() {
    const Vector3 from = m_Channel.Get();
    m_Turn = {Math::DeltaAngle(from.x, m_To.x), Math::DeltaAngle(from.y, m_To.y), Math::DeltaAngle(from.z, m_To.z)};
    return glm::length(m_Turn);
}

void ShortestTurnMotion::Apply(float progress) {
    // Counting back from the end gives a start without a jump: from 350 to 10 degrees the turn is
    // 20, so it runs from -10 to 10.
    m_Channel.Set(Blend(m_To - m_Turn, m_To, progress));
}

float RelativeTurnMotion::Begin() {
    return glm::length(m_Turn);
}

void RelativeTurnMotion::Apply(float progress) {
    const Quaternion wanted = Math::FromEuler(m_Turn * progress);
    // Only the change since the last step is added: what was applied before is taken off first,
    // which keeps rotation that others added meanwhile. Normalizing stops rounding errors from
    // piling up.
    m_Transform->SetLocalRotation(glm::normalize(m_Transform->LocalRotation() * glm::inverse(m_Applied) * wanted));
    m_Applied = wanted;
}

std::vector<Vector3> SwingMotion::PunchOffsets(Vector3 punch, int swings, float elasticity) {
    std::vector<Vector3> offsets;
    // One offset fewer than swings, as the last swing is the return to rest. Four swings at
    // elasticity 0.5 give 1, -0.375 and 0.5 times the punch.
    for (int swing = 0; swing + 1 < swings; ++swing) {
        const float direction = swing % 2 == 0 ? 1.0f : -Math::Clamp01(elasticity);
        offsets.push_back(punch * direction * StrengthLeft(swing, swings));
    }
    return offsets;
}

std::vector<Vector3> SwingMotion::ShakeOffsets(Vector2 strength, int swings, float randomness) {
    std::vector<Vector3> offsets;
    float angle = Random::Range(-HALF_TURN, HALF_TURN);
    for (int swing = 0; swing + 1 < swings; ++swing) {
        offsets.emplace_back(Math::Rotated({1, 0}, angle) * strength * StrengthLeft(swing, swings), 0.0f);
        // Each swing goes roughly opposite to the last, off by up to `randomness` degrees; at 0
        // the shake stays on one line.
        angle += HALF_TURN + Random::Range(-randomness, randomness);
    }
    return offsets;
}

SwingMotion::SwingMotion(PoseChannel channel, std::vector<Vector3> offsets)
    : m_Channel(std::move(channel)), m_Offsets(std::move(offsets)) {
    // A zero offset at both ends makes the motion start and finish at rest, and guarantees the two
    // entries that Begin and Apply index.
    m_Offsets.emplace(m_Offsets.begin());
    m_Offsets.emplace_back();
}

float SwingMotion::Begin() {
    m_Rest = m_Channel.Get();
    return glm::length(m_Offsets[1]);
}

void SwingMotion::Apply(float progress) {
    const size_t swings = m_Offsets.size() - 1;
    const float position = Math::Clamp01(progress) * static_cast<float>(swings);
    // At progress 1 the position equals `swings`, one past the last swing; the limit keeps it in
    // that swing with `along` at 1.
    const size_t swing = std::min(static_cast<size_t>(position), swings - 1);
    const float along = Ease(eEase::OutQuad, position - static_cast<float>(swing));
    m_Channel.Set(m_Rest + Blend(m_Offsets[swing], m_Offsets[swing + 1], along));
}

MaterialMotion::MaterialMotion(Material& material, std::string property, Color to, eChannels channels)
    : m_Material(material), m_Property(std::move(property)), m_To(to), m_Channels(channels) {}

float MaterialMotion::Begin() {
    m_From = m_Material->GetColor(m_Property);
    const Color change = m_To - m_From;
    if (m_Channels == eChannels::ALPHA) {
        return std::abs(change.a);
    }
    return glm::length(Vector4(change.r, change.g, change.b, change.a));
}

void MaterialMotion::Apply(float progress) {
    const Color blended = Blend(m_From, m_To, progress);
    // The colour is read afresh so that a fade changes only alpha and keeps what others do to the
    // rest meanwhile.
    const Color current = m_Material->GetColor(m_Property);
    m_Material->SetColor(m_Property, m_Channels == eChannels::ALPHA ? current.WithAlpha(blended.a) : blended);
}
