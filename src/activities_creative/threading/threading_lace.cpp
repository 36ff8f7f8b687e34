/*
 * Keeps beads in order along a curve and moves them to their places. Widths summed along the chain
 * m_ThreadableObjects give a bead its goal ratio on the curve, and OnUpdate slides beads until
 * their current ratio meets the goal. Code that changes the chain therefore has to refresh the
 * goals afterwards, with SetThreadableObjectsGoalRatio or CenterThreadableObjects. Two special
 * entries can sit among the beads: a gap that holds room open for a dragged bead, and a spacer
 * that marks the middle. Room at the ends is checked against the path's MinRatio and MaxRatio.
 */
#include "activities_creative/threading/threading_lace.h"

#include "activities_creative/threading/cubic_bezier_curve.h"
#include "activities_creative/threading/thread_path.h"
#include "activities_creative/threading/threadable_object.h"
#include "core/pause/pause_manager.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "flow/presentation/sprites/orvik_sprite.h"

#include <algorithm>
#include <limits>

void ThreadingLace::Describe(Fields& fields) {
    Subject::Describe(fields);
    fields.Add("m_ThreadPath", m_ThreadPath, Required);
    fields.Add("m_MaxThreadableObjectWidth", m_MaxThreadableObjectWidth);
    fields.Add("m_ThreadableLayerType", m_ThreadableLayerType);
    fields.Add("m_ThreadableObjectMovingSpeed", m_ThreadableObjectMovingSpeed);
    fields.Add("m_ThreadableObjectFallingSpeed", m_ThreadableObjectFallingSpeed);
    fields.Add("m_DepthBetweenObjects", m_DepthBetweenObjects);
    fields.Add("m_ThreadableObjectScaleMultiplier", m_ThreadableObjectScaleMultiplier);
}

// Chain ------------------------------------------------------------------------------------------------------------

bool ThreadingLace::Contains(const ThreadableObject& threadableObject) const {
    return IndexOf(threadableObject) >= 0;
}

// Compares addresses, so two beads that look alike are still different. The answer is -1 for a
// bead that is not in the chain.
int ThreadingLace::IndexOf(const ThreadableObject& threadableObject) const {
    for (size_t index = 0; index < m_ThreadableObjects.size(); ++index) {
        if (m_ThreadableObjects[index].Get() == &threadableObject) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

// Changes the chain alone: the bead's scene object lives on and the other beads keep their old
// goals, so destroying the one and refreshing the others is up to the caller. A bead that isn't in
// the chain changes nothing.
void ThreadingLace::DropFromChain(const ThreadableObject& threadableObject) {
    std::erase_if(m_ThreadableObjects,
                  [&](const Ref<ThreadableObject>& bead) { return bead.Get() == &threadableObject; });
}

// Leaves out the centred spacer and references whose bead is gone. A gap that is being held open
// is still in the list.
std::vector<ThreadableObject*> ThreadingLace::ThreadableObjectsList() const {
    std::vector<ThreadableObject*> beads;
    for (const Ref<ThreadableObject>& bead : m_ThreadableObjects) {
        if (bead && bead.Get() != m_CenteredSpacerThreadableObject.Get()) {
            beads.push_back(bead.Get());
        }
    }
    return beads;
}

// The spacer sits in the chain but isn't counted: five entries with a spacer give 4. An open gap
// does count.
int ThreadingLace::NumThreadableObjects() const {
    const int count = static_cast<int>(m_ThreadableObjects.size());
    return m_CenteredSpacerThreadableObject ? count - 1 : count;
}

float ThreadingLace::ChainLength() const {
    return GetThreadingLaceLength(0, static_cast<int>(m_ThreadableObjects.size()));
}

// The spacer changes how places are worked out on a MIDDLE path. With the other alignments it
// takes up room like a bead.
bool ThreadingLace::HasCenteredSpacerOnMiddlePath() const {
    return m_CenteredSpacerThreadableObject && m_ThreadPath->Alignment() == ThreadPath::eAlignment::MIDDLE &&
           Contains(*m_CenteredSpacerThreadableObject);
}

// Where a bead belongs -----------------------------------------------------------------------------------------------

float ThreadingLace::GetThreadingLaceLength(int startIndex, int endIndexExclusive) const {
    // The range leaves out its end and is cut to the chain, so a start below 0 or an end past the
    // last bead is fine. Widths 1, 2 and 3 with the range 1 to 3 give 5.
    float length = 0.0f;
    const int end = std::min(endIndexExclusive, static_cast<int>(m_ThreadableObjects.size()));
    for (int index = std::max(startIndex, 0); index < end; ++index) {
        if (const Ref<ThreadableObject>& bead = m_ThreadableObjects[index]) {
            length += bead->Width();
        }
    }
    return length;
}

void ThreadingLace::AddToLength(const ThreadableObject& threadableObjectOnThreadingLace,
                                const ThreadableObject& threadableObject, float& currentLength) const {
    const float width = threadableObjectOnThreadingLace.Width();
    // The bead that is being placed counts half, so the sum ends at its centre and not at its far
    // edge.
    currentLength += &threadableObjectOnThreadingLace == &threadableObject ? width * 0.5f : width;
}

// Gives the distance along the lace to the bead's centre, in world units. Without a spacer it is
// measured from the start of the chain: widths 2, 1 and 3 put the third bead at 2 + 1 + 1.5 = 4.5.
float ThreadingLace::GetThreadableObjectPosition(const ThreadableObject& threadableObject) const {
    const int index = IndexOf(threadableObject);
    float length = 0.0f;
    if (!HasCenteredSpacerOnMiddlePath()) {
        for (int before = 0; before <= index; ++before) {
            AddToLength(*m_ThreadableObjects[before], threadableObject, length);
        }
        return length;
    }
    const int spacer = IndexOf(*m_CenteredSpacerThreadableObject);
    // With a spacer the distance runs outwards from the spacer's centre and is positive on both
    // sides. For a spacer 2 wide and beads 1 wide, the neighbour lies at 1 + 0.5 = 1.5 and the
    // next bead at 2.5. For the spacer itself the loop doesn't run.
    length = m_CenteredSpacerThreadableObject->Width() * 0.5f;
    const int step = index < spacer ? -1 : 1;
    for (int between = spacer + step; index != spacer && between != index + step; between += step) {
        AddToLength(*m_ThreadableObjects[between], threadableObject, length);
    }
    return length;
}

float ThreadingLace::GetThreadableObjectRatio(const ThreadableObject& threadableObject) const {
    const float length = GetThreadPathLength();
    // Without a curve the length is 0, and the divisions below would have nothing to divide by.
    if (length <= 0.0f) {
        return m_ThreadPath->MinRatio();
    }
    const float position = GetThreadableObjectPosition(threadableObject);
    if (HasCenteredSpacerOnMiddlePath()) {
        const int spacer = IndexOf(*m_CenteredSpacerThreadableObject);
        const int index = IndexOf(threadableObject);
        if (index == spacer) {
            return 0.5f;
        }
        // The distance has no sign, so the side of the spacer decides whether it is taken from the
        // middle or added to it.
        return index < spacer ? 0.5f - position / length : 0.5f + position / length;
    }
    // Take a curve 10 long with limits 0.1 and 0.9, and beads 1 and 2 wide, so that the second
    // one's centre is at 2. Aligned left or top it gets 0.1 + 0.2 = 0.3, aligned right or bottom
    // 0.9 - (3 - 2) / 10 = 0.8, and in the middle 0.5 + (2 - 1.5) / 10 = 0.55.
    switch (m_ThreadPath->Alignment()) {
    case ThreadPath::eAlignment::LEFT_OR_TOP:
        return m_ThreadPath->MinRatio() + position / length;
    case ThreadPath::eAlignment::RIGHT_OR_BOTTOM:
        return m_ThreadPath->MaxRatio() - (ChainLength() - position) / length;
    case ThreadPath::eAlignment::MIDDLE:
        break;
    }
    // Centred on the middle of the curve, whatever the limits.
    return 0.5f + (position - ChainLength() * 0.5f) / length;
}

void ThreadingLace::SetThreadableObjectGoalRatio(ThreadableObject& threadableObject) {
    threadableObject.SetSpeed(m_ThreadableObjectMovingSpeed);
    threadableObject.SetGoalRatioOnThreadingLace(GetThreadableObjectRatio(threadableObject));
}

// A bead's place depends on the widths of others, so one change in the chain can mean new goals
// for the rest. Nothing moves here; OnUpdate brings the beads to their goals.
void ThreadingLace::SetThreadableObjectsGoalRatio() {
    const Chain chain = m_ThreadableObjects;
    for (const Ref<ThreadableObject>& bead : chain) {
        if (bead) {
            SetThreadableObjectGoalRatio(*bead);
        }
    }
}

Vector3 ThreadingLace::GetThreadPathPosition(float ratio) const {
    if (m_ThreadPath->Bezier() == nullptr) {
        return {};
    }
    return m_ThreadPath->Bezier()->PositionOnBezier(ratio);
}

float ThreadingLace::GetThreadPathLength() const {
    if (m_ThreadPath->Bezier() == nullptr) {
        return 0.0f;
    }
    return m_ThreadPath->Bezier()->Length();
}

float ThreadingLace::GetClosestRatio(const ThreadableObject& threadableObject) const {
    if (m_ThreadPath->Bezier() == nullptr) {
        return 0.0f;
    }
    const float ratio =
        m_ThreadPath->Bezier()->ClosestRatioOnBezier(Vector2(threadableObject.GetTransform().Position()));
    // std::clamp needs a lower limit no greater than the upper one, so the upper limit is raised
    // to MinRatio should the path's limits be crossed.
    return std::clamp(ratio, m_ThreadPath->MinRatio(), std::max(m_ThreadPath->MinRatio(), m_ThreadPath->MaxRatio()));
}

// Placing ------------------------------------------------------------------------------------------------------------

void ThreadingLace::SetThreadableObjectOnThreadingLace(ThreadableObject& threadableObject, float ratio) {
    // A dragged bead follows the finger, so the lace must not pull it back.
    if (threadableObject.State() == ThreadableObject::eThreadableObjectState::DRAGGING) {
        return;
    }
    const Vector3 point = GetThreadPathPosition(ratio);
    const int count = static_cast<int>(m_ThreadableObjects.size());
    const int index = IndexOf(threadableObject);
    // Gives neighbours different depths, so that the order in which they overlap is fixed. In a
    // chain of three, the first bead is three steps of m_DepthBetweenObjects from the base depth
    // and the last bead one step.
    const float depth = m_ThreadPath->GetTransform().Position().z + THREADABLE_OBJECT_Z_DEPTH +
                        m_DepthBetweenObjects * static_cast<float>(count - index);
    threadableObject.GetTransform().SetPosition({point.x, point.y, depth});

    // Past the end the curve answers with the origin, so the tangent's points stay on it.
    const Vector3 ahead = GetThreadPathPosition(std::clamp(ratio + TANGENT_RATIO_STEP, 0.0f, 1.0f));
    const Vector3 behind = GetThreadPathPosition(std::clamp(ratio - TANGENT_RATIO_STEP, 0.0f, 1.0f));
    const Vector2 along(ahead - behind);
    // Without a curve both points are the origin and there is no direction to normalize, so the
    // bead keeps its rotation.
    if (glm::dot(along, along) > 0.0f) {
        threadableObject.SetPerpendicularToTangent(glm::normalize(along));
    }
}

void ThreadingLace::SetThreadableObjectOnThreadingLaceWithoutAnimation(ThreadableObject& threadableObject) {
    // Puts the bead straight in its place. Its current and goal ratios become equal, so OnUpdate
    // has nothing left to slide, and it is enabled at once, as at the end of a slide.
    const float ratio = GetThreadableObjectRatio(threadableObject);
    SetThreadableObjectOnThreadingLace(threadableObject, ratio);
    threadableObject.SetCurrentRatioOnThreadingLace(ratio);
    threadableObject.SetGoalRatioOnThreadingLace(ratio);
    threadableObject.SetIsEnabled(true);
}

void ThreadingLace::CenterThreadableObjects() {
    // An open gap is closed first, so that its width doesn't count when the beads are laid out.
    DestroyEmptyThreadableObject();
    const Chain chain = m_ThreadableObjects;
    for (const Ref<ThreadableObject>& bead : chain) {
        if (bead) {
            SetThreadableObjectOnThreadingLaceWithoutAnimation(*bead);
        }
    }
}

// Sliding ------------------------------------------------------------------------------------------------------------

void ThreadingLace::OnUpdate() {
    Subject::OnUpdate();
    if (PauseManager::IsPaused()) {
        return;
    }
    // Walks a copy, because a slide notifies observers and they may change the chain meanwhile.
    const Chain chain = m_ThreadableObjects;
    for (const Ref<ThreadableObject>& bead : chain) {
        // Comparing floats exactly works here, since a slide that arrives sets the current ratio
        // to the goal itself.
        if (bead && bead->GoalRatioOnThreadingLace() != bead->CurrentRatioOnThreadingLace()) {
            SlideThreadableObject(*bead);
        }
    }
}

void ThreadingLace::SlideThreadableObject(ThreadableObject& threadableObject) {
    // The bead stays disabled while it moves and is enabled again on arrival.
    threadableObject.SetIsEnabled(false);
    const float goal = threadableObject.GoalRatioOnThreadingLace();
    const float current = threadableObject.CurrentRatioOnThreadingLace();
    const float modifier = m_ThreadPath->ThreadableObjectSpeedModifier();
    // The step is a share of the curve, not a distance. With 0.1 seconds, speed 0.5 and modifier 1
    // it is 0.05, so a bead at 0.90 with its goal at 0.50 moves to 0.85.
    const float step = Time::Delta() * threadableObject.Speed() * modifier;
    const bool isRising = current <= goal;
    const float next = isRising ? current + step : current - step;
    threadableObject.SetCurrentRatioOnThreadingLace(next);

    // Beads marked when they were added or inserted report their slide; beads that merely make
    // room move without events. Turning the mark into IsSliding sends STARTED once, and doing so
    // before the arrival check puts it ahead of ENDED even when a single step covers the whole
    // way.
    if (threadableObject.SlideInitiated()) {
        threadableObject.SetIsSliding(true);
        threadableObject.SetSlideInitiated(false);
        NotifyObservers(eThreadableObjectSlide::STARTED);
    }
    // A step can overshoot: 0.52 less 0.05 is 0.47, past a goal of 0.50. The ratio is then set to
    // the goal, or the bead would swing around it.
    if (isRising ? next >= goal : next <= goal) {
        threadableObject.SetCurrentRatioOnThreadingLace(goal);
        threadableObject.SetIsEnabled(true);
        if (threadableObject.IsSliding()) {
            threadableObject.SetIsSliding(false);
            NotifyObservers(eThreadableObjectSlide::ENDED);
        }
    }
    SetThreadableObjectOnThreadingLace(threadableObject, threadableObject.CurrentRatioOnThreadingLace());
}

// Room ---------------------------------------------------------------------------------------------------------------

bool ThreadingLace::IsThreadableObjectExceedingLeft(const ThreadableObject& threadableObject,
                                                    float newThreadableObjectToAddWidth) const {
    const float length = GetThreadPathLength();
    if (length <= 0.0f) {
        return true;
    }
    // Half the bead plus the full width of the one to add. A bead 2 wide with 1 to add reaches 0.2
    // on a curve 10 long, so a goal of 0.3 puts the far edge at 0.1, which is compared with
    // MinRatio. Using the goal judges a bead that is still sliding by where it will rest.
    const float reach = (threadableObject.Width() * 0.5f + newThreadableObjectToAddWidth) / length;
    return m_ThreadPath->MinRatio() - (threadableObject.GoalRatioOnThreadingLace() - reach) > LIMIT_TOLERANCE;
}

bool ThreadingLace::IsThreadableObjectExceedingRight(const ThreadableObject& threadableObject,
                                                     float newThreadableObjectToAddWidth) const {
    // Mirrors the check on the left, with MaxRatio as the limit. Without a curve there is no room
    // on either side.
    const float length = GetThreadPathLength();
    if (length <= 0.0f) {
        return true;
    }
    const float reach = (threadableObject.Width() * 0.5f + newThreadableObjectToAddWidth) / length;
    return threadableObject.GoalRatioOnThreadingLace() + reach - m_ThreadPath->MaxRatio() > LIMIT_TOLERANCE;
}

// Room is judged by m_MaxThreadableObjectWidth and not by the bead at hand, so the answer holds
// for beads up to that width. An empty chain takes a bead without a check.
bool ThreadingLace::CanAddOnTheRight() const {
    if (m_ThreadableObjects.empty()) {
        return true;
    }
    const Ref<ThreadableObject>& last = m_ThreadableObjects.back();
    return last && !IsThreadableObjectExceedingRight(*last, m_MaxThreadableObjectWidth);
}

bool ThreadingLace::CanAddOnTheLeft() const {
    if (m_ThreadableObjects.empty()) {
        return true;
    }
    const Ref<ThreadableObject>& first = m_ThreadableObjects.front();
    return first && !IsThreadableObjectExceedingLeft(*first, m_MaxThreadableObjectWidth);
}

bool ThreadingLace::ThreadingLaceFull() const {
    // An aligned lace grows away from its fixed end, so the other end alone decides. A centred one
    // is full when neither end has room.
    switch (m_ThreadPath->Alignment()) {
    case ThreadPath::eAlignment::LEFT_OR_TOP:
        return !CanAddOnTheRight();
    case ThreadPath::eAlignment::RIGHT_OR_BOTTOM:
        return !CanAddOnTheLeft();
    case ThreadPath::eAlignment::MIDDLE:
        break;
    }
    return !CanAddOnTheRight() && !CanAddOnTheLeft();
}

void ThreadingLace::AutoDeleteExcessThreadableObjects(ThreadableObject& lastThreadableObjectAdded) {
    // Any bead may go, the one just added too; its memory stays until the frame ends.
    const Chain chain = m_ThreadableObjects;
    for (const Ref<ThreadableObject>& bead : chain) {
        // An observer may have taken this bead off in answer to an earlier DELETED, so the copy's
        // entry is checked against the real chain.
        if (!bead || !Contains(*bead)) {
            continue;
        }
        if (!IsThreadableObjectExceedingLeft(*bead, 0.0f) && !IsThreadableObjectExceedingRight(*bead, 0.0f)) {
            continue;
        }
        DropFromChain(*bead);
        // The goals are refreshed before the next bead is checked, because one removal can bring
        // the others back within the limits. Observers are told last and find the chain without
        // the bead.
        SetThreadableObjectsGoalRatio();
        Destroy(&bead->Owner());
        NotifyObservers(eThreadableObjectEvents::DELETED);
    }
}

// Adding and removing ------------------------------------------------------------------------------------------------

void ThreadingLace::JoinLace(ThreadableObject& threadableObject) {
    threadableObject.Owner().SetParent(&Owner());
    // The scale is relative to the parent, so it is set once the bead hangs on the lace.
    threadableObject.GetTransform().SetLocalScale(Vector3(m_ThreadableObjectScaleMultiplier));
}

void ThreadingLace::ApplyLayer(ThreadableObject& threadableObject) {
    // A layer name that isn't found leaves the bead on the layer it has.
    if (const std::optional<int> layer = Layers::Find(m_ThreadableLayerType)) {
        SetLayerRecursively(threadableObject.Owner(), *layer);
    }
}

void ThreadingLace::AddThreadableObject(ThreadableObject& threadableObject, bool fromDrag) {
    // A bead must not be in the chain twice, or its width would count twice.
    if (Contains(threadableObject)) {
        ApplyLayer(threadableObject);
        return;
    }
    // The right end is tried first, whatever the alignment.
    if (CanAddOnTheRight()) {
        m_ThreadableObjects.emplace_back(&threadableObject);
        // Where the slide starts: for a dragged bead the point of the curve nearest to it, for
        // others the end of the lace they come in from.
        threadableObject.SetCurrentRatioOnThreadingLace(fromDrag ? GetClosestRatio(threadableObject)
                                                                 : m_ThreadPath->MaxRatio());
    } else if (CanAddOnTheLeft()) {
        m_ThreadableObjects.emplace(m_ThreadableObjects.begin(), &threadableObject);
        threadableObject.SetCurrentRatioOnThreadingLace(fromDrag ? GetClosestRatio(threadableObject)
                                                                 : m_ThreadPath->MinRatio());
    } else {
        // With no room at either end the bead is destroyed and no event goes out.
        Destroy(&threadableObject.Owner());
        return;
    }
    // Joining comes before the goals are worked out, since the lace's scale changes the bead's
    // world width.
    JoinLace(threadableObject);
    SetThreadableObjectOnThreadingLace(threadableObject, threadableObject.CurrentRatioOnThreadingLace());
    threadableObject.SetSlideInitiated(true);
    SetThreadableObjectsGoalRatio();
    AutoDeleteExcessThreadableObjects(threadableObject);
    NotifyObservers(eThreadableObjectEvents::NEW);
    // Comes after the goal updates above, which set the beads to the moving speed and would
    // overwrite the falling speed.
    threadableObject.SetSpeed(m_ThreadableObjectFallingSpeed);
    ApplyLayer(threadableObject);
}

void ThreadingLace::InsertThreadableObject(ThreadableObject* threadableObject) {
    if (threadableObject == nullptr) {
        return;
    }
    if (m_EmptySpaceThreadableObject && Contains(*m_EmptySpaceThreadableObject)) {
        // Should the bead still be in the chain, its old entry goes first. That can move the gap,
        // so the gap's index is looked up afterwards.
        DropFromChain(*threadableObject);
        m_ThreadableObjects[IndexOf(*m_EmptySpaceThreadableObject)] = threadableObject;
        Destroy(&m_EmptySpaceThreadableObject->Owner());
        m_EmptySpaceThreadableObject = nullptr;
        // Forgetting the old index makes the next gap count as a new shift, even in the same
        // place.
        m_LastEmptyThreadableObjectIndex = -1;
        // Its width on the lace decides its place, so it takes the lace's scale first.
        JoinLace(*threadableObject);

        const int index = IndexOf(*threadableObject);
        const bool isFirst = index == 0;
        const bool isLast = index == static_cast<int>(m_ThreadableObjects.size()) - 1;
        const ThreadPath::eAlignment alignment = m_ThreadPath->Alignment();
        // Between two others, or at the end the lace is aligned to, the bead is put straight in
        // its place. At a free end it slides there from the nearest point of the curve. On a
        // MIDDLE path both ends are free, so a lone bead slides too.
        if ((!isFirst && !isLast) || (isFirst && alignment == ThreadPath::eAlignment::LEFT_OR_TOP) ||
            (isLast && alignment == ThreadPath::eAlignment::RIGHT_OR_BOTTOM)) {
            SetThreadableObjectOnThreadingLaceWithoutAnimation(*threadableObject);
            NotifyObservers(eThreadableObjectSlide::NO_SLIDE);
        } else {
            threadableObject->SetCurrentRatioOnThreadingLace(GetClosestRatio(*threadableObject));
            threadableObject->SetSlideInitiated(true);
        }
    }
    SetThreadableObjectsGoalRatio();
    AutoDeleteExcessThreadableObjects(*threadableObject);
    NotifyObservers(eThreadableObjectEvents::NEW);
    ApplyLayer(*threadableObject);
}

void ThreadingLace::RemoveThreadableObject(ThreadableObject& threadableObject) {
    if (!Contains(threadableObject)) {
        return;
    }
    // The bead itself lives on. The rest slide to their new goals and close the space it leaves.
    DropFromChain(threadableObject);
    SetThreadableObjectsGoalRatio();
}

void ThreadingLace::RemoveLastThreadableObjectAdded() {
    if (m_ThreadableObjects.empty()) {
        return;
    }
    const Ref<ThreadableObject> last = m_ThreadableObjects.back();
    DropFromChain(*last);
    SetThreadableObjectsGoalRatio();
    if (last) {
        Destroy(&last->Owner());
    }
}

// The gap ------------------------------------------------------------------------------------------------------------

void ThreadingLace::ShiftThreadableObjectsAtClosestOpening(ThreadableObject& threadableObjectDragged) {
    if (m_ThreadableObjects.empty() || m_ThreadPath->Bezier() == nullptr) {
        return;
    }
    // The search starts from the point of the curve nearest to the dragged bead, so how far the
    // finger is from the lace doesn't matter.
    const Vector2 nearest =
        m_ThreadPath->Bezier()->ClosestPointOnBezier(Vector2(threadableObjectDragged.GetTransform().Position()));
    ThreadableObject* touched = nullptr;
    float touchedDistance = std::numeric_limits<float>::max();
    for (const Ref<ThreadableObject>& bead : m_ThreadableObjects) {
        // An open gap takes part in the search as well. If it is the nearest entry, it stays where
        // it is.
        const float distance = glm::distance(Vector2(bead->GetTransform().Position()), nearest);
        if (distance < touchedDistance) {
            touchedDistance = distance;
            touched = bead.Get();
        }
    }
    if (touched == nullptr) {
        return;
    }
    const float halfWidth = touched->Width() * 0.5f;
    const Vector3 centre = touched->Bounds().center;
    // The bead may be turned, so its sides are found along its own right axis. An unturned bead 2
    // wide at x = 5 has them at 4 and 6; a nearest point at 5.3 is closer to the right side, and
    // the gap opens there. A tie goes to the left.
    const Vector2 along(touched->GetTransform().Right());
    const Vector2 leftSide = Vector2(centre) - along * halfWidth;
    const Vector2 rightSide = Vector2(centre) + along * halfWidth;
    const bool touchedLeft = glm::distance(nearest, leftSide) <= glm::distance(nearest, rightSide);
    ShiftThreadableObjects(*touched, threadableObjectDragged, touchedLeft);
}

void ThreadingLace::ShiftThreadableObjects(ThreadableObject& threadableObjectTouched,
                                           ThreadableObject& threadableObjectInserted, bool touchedLeft) {
    InsertEmptyThreadableObject(IndexOf(threadableObjectTouched), threadableObjectInserted, touchedLeft);
    SetThreadableObjectsGoalRatio();
    CheckForNewShift();
}

void ThreadingLace::InsertEmptyThreadableObject(int index, ThreadableObject& threadableObjectInserted, bool touchLeft) {
    if (index < 0 || index >= static_cast<int>(m_ThreadableObjects.size())) {
        return;
    }
    // Kept as a reference because the index may no longer fit once the gap has been dropped from
    // the chain.
    const Ref<ThreadableObject> touched = m_ThreadableObjects[index];
    // The same gap object is moved from place to place until DestroyEmptyThreadableObject removes
    // it.
    if (!m_EmptySpaceThreadableObject) {
        m_EmptySpaceThreadableObject = InstantiateTemplate<ThreadableObject>(EMPTY_THREADABLE_OBJECT_TEMPLATE);
        if (!m_EmptySpaceThreadableObject) {
            return;
        }
        m_EmptySpaceThreadableObject->Owner().SetParent(&Owner(), false);
    }
    ThreadableObject& gap = *m_EmptySpaceThreadableObject;
    if (BoxCollider* box = gap.HitBox(); box != nullptr && threadableObjectInserted.HitBox() != nullptr) {
        // As wide as the dragged bead, in the gap's own units.
        const Vector3 gapScale = glm::max(glm::abs(gap.GetTransform().WorldScale()), Vector3(0.0001f));
        const Vector3 beadSize =
            threadableObjectInserted.HitBox()->Size() * glm::abs(threadableObjectInserted.GetTransform().WorldScale());
        // A bead's box of 2 at world scale 0.5 is 1 wide in the world; a gap at scale 0.25 needs a
        // box of 4 for that. The lower limit on the gap's scale prevents a division by zero.
        box->SetSize(beadSize / gapScale);
    }
    if (touched.Get() != &gap) {
        DropFromChain(gap);
        // With the chain gap, A, B and A touched on its right, dropping the gap moves A from 1 to
        // 0, so the gap goes in at 1, between A and B.
        const int place = IndexOf(*touched) + (touchLeft ? 0 : 1);
        m_ThreadableObjects.emplace(m_ThreadableObjects.begin() + place, &gap);
    } else if (!Contains(gap)) {
        m_ThreadableObjects.emplace(m_ThreadableObjects.begin() + index, &gap);
    }
    // The gap takes its place without a slide; the beads around it slide to theirs once the caller
    // has refreshed the goals.
    SetThreadableObjectOnThreadingLaceWithoutAnimation(gap);
}

void ThreadingLace::CheckForNewShift() {
    // SHIFTED goes out when the gap's index differs from the last one, so a bead held over one
    // spot reports once. No gap counts as -1, so closing one through RemoveShift is a change too.
    const int index = m_EmptySpaceThreadableObject ? IndexOf(*m_EmptySpaceThreadableObject) : -1;
    if (index != m_LastEmptyThreadableObjectIndex) {
        m_LastEmptyThreadableObjectIndex = index;
        NotifyObservers(eThreadableObjectEvents::SHIFTED);
    }
}

void ThreadingLace::RemoveShift() {
    if (!m_EmptySpaceThreadableObject) {
        return;
    }
    DestroyEmptyThreadableObject();
    SetThreadableObjectsGoalRatio();
    CheckForNewShift();
}

// Refreshing the goals is left to the callers: RemoveShift and CenterThreadableObjects both do it
// next.
void ThreadingLace::DestroyEmptyThreadableObject() {
    if (!m_EmptySpaceThreadableObject) {
        return;
    }
    DropFromChain(*m_EmptySpaceThreadableObject);
    Destroy(&m_EmptySpaceThreadableObject->Owner());
    m_EmptySpaceThreadableObject = nullptr;
}

// The centred spacer -------------------------------------------------------------------------------------------------

ThreadableObject* ThreadingLace::GetMiddleThreadableObject() const {
    // Finds the first bead whose centre lies at or past half the chain's length. Widths 1, 1 and 2
    // have their half at 2, and the centres lie at 0.5, 1.5 and 3, so the third bead is the
    // answer. An empty chain gives null.
    const float half = ChainLength() * 0.5f;
    float walked = 0.0f;
    for (const Ref<ThreadableObject>& bead : m_ThreadableObjects) {
        const float extent = bead->Width() * 0.5f;
        if (half <= walked + extent) {
            return bead.Get();
        }
        walked += 2.0f * extent;
    }
    return nullptr;
}

void ThreadingLace::InsertCenteredSpacer(ThreadableObject& centeredSpacer) {
    if (m_CenteredSpacerThreadableObject) {
        return;
    }
    ThreadableObject* middle = GetMiddleThreadableObject();
    // The spacer goes in front of the middle bead, or at the end if there is none. With widths 1,
    // 1 and 2 that leaves a width of 2 on either side.
    const int place = middle != nullptr ? IndexOf(*middle) : static_cast<int>(m_ThreadableObjects.size());
    m_ThreadableObjects.emplace(m_ThreadableObjects.begin() + place, &centeredSpacer);
    centeredSpacer.SetCurrentRatioOnThreadingLace(0.5f);
    centeredSpacer.SetGoalRatioOnThreadingLace(0.5f);
    SetThreadableObjectOnThreadingLace(centeredSpacer, 0.5f);
    centeredSpacer.Owner().SetParent(&Owner());
    // Must be set before CenterThreadableObjects, which on a MIDDLE path measures the other beads
    // from the spacer.
    m_CenteredSpacerThreadableObject = &centeredSpacer;
    CenterThreadableObjects();
}

void ThreadingLace::RemoveCenteredSpacer() {
    if (!m_CenteredSpacerThreadableObject) {
        return;
    }
    // The spacer's object is not destroyed here. Clearing the reference makes the layout below
    // work without it.
    DropFromChain(*m_CenteredSpacerThreadableObject);
    m_CenteredSpacerThreadableObject = nullptr;
    CenterThreadableObjects();
}

// Paths, templates, layers -------------------------------------------------------------------------------------------

SceneObject* ThreadingLace::InstantiateTemplateObject(std::string_view path) {
    if (path.empty()) {
        Log::Warning("{}: Could instantiate prefab (invalid path)", Owner().Path());
        return nullptr;
    }
    const SceneObject* original = Assets::LoadTemplate(path);
    if (original == nullptr) {
        Log::Warning("{}: Could instantiate prefab at \"{}\".", Owner().Path(), path);
        return nullptr;
    }
    return &Instantiate(*original);
}

void ThreadingLace::DiscardUselessCopy(SceneObject& copy, std::string_view path) {
    Log::Warning("{}: Instantiated prefab at \"{}\", but it's null...", Owner().Path(), path);
    Destroy(&copy);
}

void ThreadingLace::InstantiateThreadPath(const SceneObject& threadPathTemplate) {
    SceneObject& path = Instantiate(threadPathTemplate, &Owner());
    path.GetTransform().SetLocalPosition({});
    // The ThreadPath may sit below the root of the copy, so the children are searched too. The old
    // reference is overwritten, which is why SwitchThreadPath destroys the old path before it
    // calls this.
    m_ThreadPath = path.GetComponentInChildren<ThreadPath>(true);
}

void ThreadingLace::SwitchThreadPath(const std::string& strandId) {
    const SceneObject* original = Assets::LoadTemplate(strandId);
    if (original == nullptr) {
        Log::Warning("{}: Could instantiate prefab at \"{}\".", Owner().Path(), strandId);
        return;
    }
    // The lace keeps the path it has rather than lose its beads' curve.
    if (original->GetComponentInChildren<ThreadPath>(true) == nullptr) {
        Log::Error("{}: the template \"{}\" has no ThreadPath", Owner().Path(), strandId);
        return;
    }
    Destroy(&m_ThreadPath->Owner());
    InstantiateThreadPath(*original);
    // The curve has to be built before the beads are laid out, since their places come from its
    // length and points.
    m_ThreadPath->BuildBezier();
    CenterThreadableObjects();
}

bool ThreadingLace::IsInSafeZone(Vector3 position) const {
    // Without a path no position is in the safe zone.
    return m_ThreadPath && m_ThreadPath->IsInSafeZone(Vector2(position));
}

void ThreadingLace::SetLayer(const std::string& layerName) {
    SetLayerRecursively(Owner(), Layers::Named(layerName));
}

void ThreadingLace::SetLayerRecursively(SceneObject& item, int layerMask) {
    item.SetLayerRecursively(layerMask);
}

void ThreadingLace::EnableAllThreadableObjects() {
    for (const Ref<ThreadableObject>& bead : m_ThreadableObjects) {
        bead->SetIsEnabled(true);
    }
}

void ThreadingLace::DisableAllThreadableObjects() {
    for (const Ref<ThreadableObject>& bead : m_ThreadableObjects) {
        bead->SetIsEnabled(false);
    }
}

// Extents ------------------------------------------------------------------------------------------------------------

namespace {

// Moves the four limits outwards or leaves them, so calls for many bounds add up to one box around
// them all.
void Cover(const Bounds& bounds, float& widthMax, float& widthMin, float& heightMax, float& heightMin) {
    widthMax = std::max(widthMax, bounds.Max().x);
    widthMin = std::min(widthMin, bounds.Min().x);
    heightMax = std::max(heightMax, bounds.Max().y);
    heightMin = std::min(heightMin, bounds.Min().y);
}

void CoverRenderers(const SceneObject& root, float& widthMax, float& widthMin, float& heightMax, float& heightMin) {
    for (const Renderer* renderer : root.GetComponentsInChildren<Renderer>(true)) {
        Cover(renderer->WorldBounds(), widthMax, widthMin, heightMax, heightMin);
    }
}

} // namespace

void ThreadingLace::GetExtents(float& widthMaxValue, float& widthMinValue, float& heightMaxValue,
                               float& heightMinValue) const {
    // Widens the limits the caller passes in, so these must start out inverted, with low maxima
    // and high minima. The path's sprite, the beads' hit boxes and the decoration all count.
    if (m_ThreadPath && m_ThreadPath->Sprite() != nullptr) {
        CoverRenderers(m_ThreadPath->Sprite()->Owner(), widthMaxValue, widthMinValue, heightMaxValue, heightMinValue);
    }
    for (const Ref<ThreadableObject>& bead : m_ThreadableObjects) {
        // A bead without a hit box has empty bounds, which say nothing about where it is, so it is
        // left out.
        if (bead && bead->HitBox() != nullptr) {
            Cover(bead->Bounds(), widthMaxValue, widthMinValue, heightMaxValue, heightMinValue);
        }
    }
    if (m_ThreadPath && m_ThreadPath->DecorationAnchor() != nullptr) {
        CoverRenderers(m_ThreadPath->DecorationAnchor()->Owner(), widthMaxValue, widthMinValue, heightMaxValue,
                       heightMinValue);
    }
}

Vector2 ThreadingLace::ThreadingLaceDimensions() const {
    // The maxima start at the lowest float and the minima at the highest, so the first bounds that
    // are covered replace all four.
    float widthMax = -std::numeric_limits<float>::max();
    float widthMin = std::numeric_limits<float>::max();
    float heightMax = -std::numeric_limits<float>::max();
    float heightMin = std::numeric_limits<float>::max();
    GetExtents(widthMax, widthMin, heightMax, heightMin);
    return {widthMax - widthMin, heightMax - heightMin};
}

Vector2 ThreadingLace::ThreadingLaceCenter() const {
    float widthMax = -std::numeric_limits<float>::max();
    float widthMin = std::numeric_limits<float>::max();
    float heightMax = -std::numeric_limits<float>::max();
    float heightMin = std::numeric_limits<float>::max();
    GetExtents(widthMax, widthMin, heightMax, heightMin);
    // The centre is the lower limit plus half the extent: limits of -1 and 5 give -1 + 3 = 2.
    return {widthMin + (widthMax - widthMin) * 0.5f, heightMin + (heightMax - heightMin) * 0.5f};
}
