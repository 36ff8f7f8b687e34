/*
 * Varies the speed of MoveToPoint between a stroll and a skip. The speed described for the base
 * becomes the stroll when the component is created, and m_Speed then starts out as the skipping
 * speed. Following a path or choosing a normal or fast speed sets m_Speed anew, and Stop puts the
 * skipping speed back.
 */
#include "worldmap/entities/movement/custom_move_to_point.h"

#include "engine/scene/fields.h"

namespace {

constexpr float HURRY_FACTOR = 3.0f;

} // namespace

void CustomMoveToPoint::Describe(Fields& fields) {
    MoveToPoint::Describe(fields);
    fields.Add("m_SkippingSpeed", m_SkippingSpeed);
}

void CustomMoveToPoint::FollowPath(const PathPtr& path, PathEndReachedHandler onPathEndReached) {
    path->SmoothPath(0);
    MoveToPoint::FollowPath(path, std::move(onPathEndReached));
    m_Speed = m_InitialSpeed;
}

void CustomMoveToPoint::FollowPath(const PathPtr& path, bool isSkipping, PathEndReachedHandler onPathEndReached) {
    m_IsSkipping = isSkipping;
    FollowPath(path, std::move(onPathEndReached));
    // Comes after the other overload, which has just set the strolling speed.
    m_Speed = GaitSpeed();
}

void CustomMoveToPoint::SetNormalSpeed() {
    m_Speed = GaitSpeed();
}

void CustomMoveToPoint::SetFastSpeed() {
    // Worked out from the gait and not from m_Speed, so repeated calls do not add up: a gait of
    // 200 gives 600 each time.
    m_Speed = HURRY_FACTOR * GaitSpeed();
}

void CustomMoveToPoint::Stop() {
    MoveToPoint::Stop();
    m_Speed = m_SkippingSpeed;
}

void CustomMoveToPoint::OnCreate() {
    // With 150 in m_Speed and 300 in m_SkippingSpeed, this leaves 150 in m_InitialSpeed and 300 in
    // m_Speed.
    m_InitialSpeed = std::exchange(m_Speed, m_SkippingSpeed);
    MoveToPoint::OnCreate();
}
