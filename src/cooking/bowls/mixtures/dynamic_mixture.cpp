/*
 * Tracks how full a bowl is and runs the cycle of tilting, pouring and turning back. The two
 * outlines are simplified once in local space and converted to world space whenever a level is
 * set, because the bowl turns. While a pour runs, the late update sets the current level again; an
 * override that places its surface through GetPositionAtRatio thereby updates
 * m_IsContentPouringOut, and that flag decides whether the level drains. The state goes from IDLE
 * to POURING_IN, to POURING_OUT once PausePouring accepts, and back to IDLE when the return clip
 * has ended.
 */
#include "cooking/bowls/mixtures/dynamic_mixture.h"

#include "core/pause/pause_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/math/math.h"
#include "engine/physics/colliders_2d.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"

#include <cmath>

namespace {

constexpr float FULL_TURN = 360.0f;

} // namespace

void DynamicMixture::Describe(Fields& fields) {
    BowlContent::Describe(fields);
    fields.Add("m_PouringAnimation", m_PouringAnimation);
    fields.Add("m_PouringInAnimation", m_PouringInAnimation);
    fields.Add("m_PouringOutAnimation", m_PouringOutAnimation);
    fields.Add("m_RotationComponent", m_RotationComponent);
    fields.Add("m_TransferParticleSystem", m_TransferParticleSystem);
    fields.Add("m_Pausable", m_Pausable);
    fields.Add("m_RotationSpeedWhileNotPouring", m_RotationSpeedWhileNotPouring);
    fields.Add("m_RotationSpeedWhilePouring", m_RotationSpeedWhilePouring);
    fields.Add("m_PouringTilt", m_PouringTilt);
    fields.Add("m_RefPath", m_RefPath, Required);
    fields.Add("m_FacingPath", m_FacingPath, Required);
    fields.Add("m_FillLiquidTreshold", m_FillLiquidTreshold);
    fields.Add("m_LiquidFullRatio", m_LiquidFullRatio);
}

// The order matters: the world lines come from the unique segments, and the side angle and path
// length come from the world lines. The side angle is taken once, in the pose the bowl has at
// creation, and later tilts are compared with it.
void DynamicMixture::OnCreate() {
    BowlContent::OnCreate();
    m_UniqueSegmentsOnRef = RetrieveUniqueSegments(m_RefPath.Get());
    m_UniqueSegmentsOnFacingPath = RetrieveUniqueSegments(m_FacingPath.Get());
    if (m_PouringTilt) {
        m_PouringTilt->SetPouringItem(Ref<IPouring>(this));
    }
    UpdateLines();
    CalculateSideAngle();
    m_RefPathDistance = GetPathDistance(m_UpdatedSegmentsRef);
    if (m_TransferParticleSystem) {
        for (ParticleEmitter* emitter :
             m_TransferParticleSystem->Owner().GetComponentsInChildren<ParticleEmitter>(true)) {
            m_ParticleSystemChildren.emplace_back(emitter);
        }
    }
}

// Joins neighbouring steps of nearly equal slope, so that later searches go through fewer lines.
// With a tolerance of 0.1, the points (0,4), (1,2), (2,0), (4,0) have slopes -2, -2 and 0 and
// become two lines, (0,4) to (2,0) and (2,0) to (4,0). A path of fewer than two points gives none.
std::vector<Line> DynamicMixture::RetrieveUniqueSegments(const EdgeCollider* path) const {
    std::vector<Line> segments;
    if (path == nullptr) {
        return segments;
    }
    const std::vector<Vector2>& points = path->Points();
    float previousSlope = 0.0f;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector2& from = points[i];
        const Vector2& to = points[i + 1];
        // A nearly vertical step is given slope 0 instead of being divided by a tiny width.
        const float slope =
            std::abs(to.x - from.x) < UNIQUE_SLOPE_DIFFERENCE_PERMITTED ? 0.0f : (to.y - from.y) / (to.x - from.x);
        if (i == 0 || std::abs(slope - previousSlope) > UNIQUE_SLOPE_DIFFERENCE_PERMITTED) {
            segments.emplace_back(from, to);
        } else {
            // The merged line's slope is computed anew from its ends.
            segments.back() = Line(segments.back().P1(), to);
        }
        previousSlope = slope;
    }
    return segments;
}

// Rebuilds the world lines from scratch, so pointers returned earlier by FindSegment no longer
// hold after this. Without a path the list is left empty, which the callers have to allow for.
void DynamicMixture::UpdateLinePositions(const std::vector<Line>& local, std::vector<Line>& world,
                                         const EdgeCollider* path) {
    world.clear();
    if (path == nullptr) {
        return;
    }
    const Transform& space = path->GetTransform();
    for (const Line& line : local) {
        const Vector3 p1 = space.PointToWorld({line.P1(), 0.0f});
        const Vector3 p2 = space.PointToWorld({line.P2(), 0.0f});
        world.emplace_back(Vector2(p1), Vector2(p2));
    }
}

void DynamicMixture::UpdateLines() {
    UpdateLinePositions(m_UniqueSegmentsOnRef, m_UpdatedSegmentsRef, m_RefPath.Get());
    UpdateLinePositions(m_UniqueSegmentsOnFacingPath, m_UpdatedSegmentsFacingPath, m_FacingPath.Get());
}

float DynamicMixture::GetPathDistance(const std::vector<Line>& segments) const {
    float distance = 0.0f;
    for (const Line& line : segments) {
        distance += glm::distance(line.P1(), line.P2());
    }
    return distance;
}

// The angle between the vertical and the straight line from the bottom to the rim, whatever the
// shape between them. A rim at (-3,3) over a bottom at (0,0) gives 45 degrees; an upright wall
// gives 0.
void DynamicMixture::CalculateSideAngle() {
    if (m_UpdatedSegmentsRef.empty()) {
        m_BowlSideAngle = 0.0f;
        return;
    }
    const Vector2 rim = m_UpdatedSegmentsRef.front().P1();
    const Vector2 bottom = m_UpdatedSegmentsRef.back().P2();
    m_BowlSideAngle = std::abs(std::atan2(rim.x - bottom.x, rim.y - bottom.y)) * Math::RAD_TO_DEG;
}

// Both ends count, so a height exactly at a joint matches both neighbours and FindSegment returns
// the earlier one.
bool DynamicMixture::IsWithinSegmentY(const Line& segment, float y) const {
    return y >= std::min(segment.P1().y, segment.P2().y) && y <= std::max(segment.P1().y, segment.P2().y);
}

const Line* DynamicMixture::FindSegment(const std::vector<Line>& segments, float y) const {
    for (const Line& segment : segments) {
        if (IsWithinSegmentY(segment, y)) {
            return &segment;
        }
    }
    return nullptr;
}

// Takes the end of the reference path without searching, so that path has to run from the rim down
// to the bottom.
Vector2 DynamicMixture::GetLowestPoint() const {
    return m_UpdatedSegmentsRef.empty() ? Vector2(0.0f) : m_UpdatedSegmentsRef.back().P2();
}

Vector3 DynamicMixture::GetBottomPosition() const {
    const Vector2 lowest = GetLowestPoint();
    return {lowest, GetTransform().Position().z};
}

// The horizontal gap between the outlines at the height of the bottom point, or 0 when the facing
// outline does not reach that height.
float DynamicMixture::GetBowlMinWidth() const {
    const Vector2 bottom = GetLowestPoint();
    const Line* facing = FindSegment(m_UpdatedSegmentsFacingPath, bottom.y);
    return facing != nullptr ? std::abs(facing->GetX(bottom.y) - bottom.x) : 0.0f;
}

// Brings the angle into the range from 0 up to 360. fmod keeps the sign, hence the correction: 725
// becomes 5 and -30 becomes 330.
float DynamicMixture::TiltAngle() const {
    if (!m_RotationComponent) {
        return 0.0f;
    }
    const float angle = std::fmod(m_RotationComponent->LocalAngle(), FULL_TURN);
    return angle < 0.0f ? angle + FULL_TURN : angle;
}

// Finds the point at this share of the outline, counted from the bottom, and also decides whether
// the content is spilling. Any share below 1 clears the pouring flag; a full share means the
// content is at the rim. An empty outline gives the origin and leaves the flag untouched.
Vector2 DynamicMixture::GetPositionAtRatio(float ratio) {
    const float share = Math::Clamp01(ratio);
    if (m_UpdatedSegmentsRef.empty()) {
        return Vector2(0.0f);
    }
    if (share < 1.0f) {
        m_IsContentPouringOut = false;
        // Walks up from the last segment, using up the length. With a rim segment of 3 and a
        // bottom segment of 1, share 0.5 is a length of 2: the bottom takes 1, and the remaining 1
        // lies a third of the way up the rim segment. The first segment takes whatever is left, so
        // rounding cannot run past the list.
        float distance = share * m_RefPathDistance;
        size_t index = m_UpdatedSegmentsRef.size() - 1;
        while (index > 0) {
            const Line& segment = m_UpdatedSegmentsRef[index];
            const float length = glm::distance(segment.P1(), segment.P2());
            if (distance <= length) {
                break;
            }
            distance -= length;
            --index;
        }
        const Line& segment = m_UpdatedSegmentsRef[index];
        const float length = glm::distance(segment.P1(), segment.P2());
        return length > 0.0f ? Math::LerpUnclamped(segment.P2(), segment.P1(), distance / length) : segment.P2();
    }
    if (m_TransferParticleSystem) {
        // Content at the rim spills only while the bowl is tilting forward and still holds more
        // than it must keep.
        if (m_PouringState == ePouringState::POURING_IN && m_CurrentMixRatio > m_MinimumMixtureRatio) {
            if (!m_TransferParticleSystem->IsPlaying()) {
                m_TransferParticleSystem->Play();
            }
            // A system can be playing with its emission switched off, so the two are checked
            // separately.
            if (!m_TransferParticleSystem->IsEmitting()) {
                SwitchEmission(true);
            }
            // Wound up again at each spilling update; DisableParticleEmission counts it down once
            // the spilling stops.
            m_ParticlePouringTimer = DEFAULT_STOP_POURING_TIME;
            m_IsContentPouringOut = true;
        } else {
            SwitchEmission(false);
            // Left set, the flag would drain a bowl that has reached its minimum.
            m_IsContentPouringOut = false;
        }
    }
    return m_UpdatedSegmentsRef.front().P1();
}

void DynamicMixture::SwitchEmission(bool isEmitting) {
    if (m_TransferParticleSystem) {
        m_TransferParticleSystem->SetEmitting(isEmitting);
    }
    for (const Ref<ParticleEmitter>& emitter : m_ParticleSystemChildren) {
        if (emitter) {
            emitter->SetEmitting(isEmitting);
        }
    }
}

// The lines are refreshed before the early return, because the bowl may have turned while its
// level stayed the same. Observers hear only of a changed level.
void DynamicMixture::SetMixtureRatio(float ratio) {
    UpdateLines();
    const float level = m_RatioMultiplier * ratio;
    if (level == m_CurrentMixRatio) {
        return;
    }
    m_CurrentMixRatio = Math::Clamp01(level);
    NotifyObservers(ePouringEvent::MIXTURE_RATIO_CHANGED);
}

// The level is set first, because PausePouring, reached through EnablePouring, judges by it
// whether it may stop.
void DynamicMixture::Reset(float ratio) {
    SetMixtureRatio(ratio);
    EnablePouring(false);
}

void DynamicMixture::EnablePouring(bool isEnabled) {
    if (isEnabled) {
        if (m_PouringTilt) {
            m_PouringTilt->SetIsActive(true);
            m_PouringTilt->ActivateHint();
        }
        return;
    }
    if (m_PouringTilt) {
        m_PouringTilt->SetIsActive(false);
        m_PouringTilt->DestroyTilt();
    }
    if (m_PouringState == ePouringState::POURING_IN) {
        PausePouring();
    }
}

bool DynamicMixture::IsClipPlaying(const std::string& clipName) const {
    return m_PouringAnimation && m_PouringAnimation->IsPlaying(clipName);
}

float DynamicMixture::ForwardClipLength() const {
    ClipState* forward = m_PouringAnimation ? m_PouringAnimation->Find(m_PouringInAnimation) : nullptr;
    return forward != nullptr ? forward->Length() : 0.0f;
}

// Does nothing if the bowl is already pouring. The two clips are treated as mirror images, so an
// interrupted return carries on from the same pose: with clips of 2 seconds and the return at 0.5,
// the forward clip starts at 1.5. Setting the speed undoes the pouring speed left by an earlier
// spill.
void DynamicMixture::BeginPouring() {
    if (m_PouringState == ePouringState::POURING_IN) {
        return;
    }
    if (m_PouringAnimation) {
        ClipState* forward = m_PouringAnimation->Find(m_PouringInAnimation);
        const ClipState* back = m_PouringAnimation->Find(m_PouringOutAnimation);
        if (forward != nullptr) {
            if (back != nullptr && back->IsPlaying()) {
                forward->SetTime(forward->Length() - back->Time());
            }
            forward->SetSpeed(m_RotationSpeedWhileNotPouring);
            m_PouringAnimation->Play(m_PouringInAnimation);
        }
    }
    if (m_PouringTilt) {
        m_PouringTilt->DisableHint();
    }
    m_PouringState = ePouringState::POURING_IN;
    NotifyObservers(ePouringEvent::POURING_IN_STARTED);
}

// Refuses to stop when the level is under the threshold but above the minimum, so the last of the
// content runs out. With threshold 0.05 and minimum 0, a level of 0.03 pours on, while 0.2 and 0
// can both stop.
void DynamicMixture::PausePouring() {
    const bool isStillFlowing = m_CurrentMixRatio < m_FillLiquidTreshold && m_CurrentMixRatio > m_MinimumMixtureRatio;
    if (!m_Pausable || m_PouringState != ePouringState::POURING_IN || isStillFlowing) {
        return;
    }
    if (m_PouringAnimation) {
        const ClipState* forward = m_PouringAnimation->Find(m_PouringInAnimation);
        ClipState* back = m_PouringAnimation->Find(m_PouringOutAnimation);
        if (back != nullptr) {
            if (forward != nullptr && forward->IsPlaying()) {
                back->SetTime(back->Length() - forward->Time());
            }
            back->SetSpeed(m_RotationSpeedWhileNotPouring);
            m_PouringAnimation->Play(m_PouringOutAnimation);
        }
        SwitchEmission(false);
    }
    // The hint comes back only if there is something left to pour.
    if (m_CurrentMixRatio != m_MinimumMixtureRatio && m_PouringTilt) {
        m_PouringTilt->ActivateHint();
    }
    m_PouringState = ePouringState::POURING_OUT;
    NotifyObservers(ePouringEvent::POURING_OUT_STARTED);
}

bool DynamicMixture::IsPouring() const {
    return m_PouringState != ePouringState::IDLE;
}

void DynamicMixture::OnLateUpdate() {
    if (PauseManager::IsPaused() || m_PouringState == ePouringState::IDLE) {
        return;
    }
    UpdatePouring();
}

// Setting the unchanged level places the content again for the new tilt and refreshes the spill
// flag, so it has to come before the flag is read. A level drained here is therefore drawn at the
// next update.
void DynamicMixture::UpdatePouring() {
    SetMixtureRatio(m_CurrentMixRatio);
    if (m_IsContentPouringOut) {
        OnContentPouringOut();
    } else {
        DisableParticleEmission();
    }
    if (m_PouringState == ePouringState::POURING_OUT) {
        if (!IsClipPlaying(m_PouringOutAnimation)) {
            m_PouringState = ePouringState::IDLE;
            // The exact comparison works because both ways of emptying assign the minimum itself.
            if (m_CurrentMixRatio == m_MinimumMixtureRatio && m_PouringTilt) {
                m_PouringTilt->SetIsActive(false);
            }
        }
    } else if (m_PouringState == ePouringState::POURING_IN && !IsClipPlaying(m_PouringInAnimation)) {
        // The forward clip has run out, so the bowl counts as emptied. Setting the minimum before
        // the call keeps PausePouring from refusing over a remainder and from showing the hint
        // again.
        m_CurrentMixRatio = m_MinimumMixtureRatio;
        PausePouring();
    }
}

void DynamicMixture::OnContentPouringOut() {
    if (ClipState* forward = m_PouringAnimation ? m_PouringAnimation->Find(m_PouringInAnimation) : nullptr) {
        forward->SetSpeed(m_RotationSpeedWhilePouring);
    }
    // The level falls evenly over this time: a clip of 2.05 with threshold 0.05 gives 2 seconds,
    // so an update of 0.02 seconds drains 0.01. Without a clip the time is not positive, and the
    // level drops to its minimum in a single update.
    const float drainSeconds = ForwardClipLength() - m_FillLiquidTreshold;
    const float drained = drainSeconds > 0.0f ? Time::Delta() / drainSeconds : 1.0f;
    // Never below the share that is to stay: the level would jump back at the next update.
    m_CurrentMixRatio = std::max(m_MinimumMixtureRatio, Math::Clamp01(m_CurrentMixRatio - drained));
    NotifyObservers(ePouringEvent::POURING_MIXTURE_RATIO_CHANGED);
}

// Lets the stream run on until the timer set by the last spill is used up, so a short break in the
// spilling does not cut it off.
void DynamicMixture::DisableParticleEmission() {
    m_ParticlePouringTimer -= Time::Delta();
    if (m_ParticlePouringTimer <= 0.0f && m_TransferParticleSystem && m_TransferParticleSystem->IsPlaying()) {
        SwitchEmission(false);
    }
}

void DynamicMixture::OnDestroy() {
    m_PouringAnimation = nullptr;
    m_RotationComponent = nullptr;
    m_TransferParticleSystem = nullptr;
    m_RefPath = nullptr;
    m_FacingPath = nullptr;
    m_PouringTilt = nullptr;
    m_UniqueSegmentsOnRef.clear();
    m_UniqueSegmentsOnFacingPath.clear();
    m_UpdatedSegmentsRef.clear();
    m_UpdatedSegmentsFacingPath.clear();
    BowlContent::OnDestroy();
}
