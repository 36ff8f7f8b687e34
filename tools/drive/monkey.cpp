/*
 * Plays random gestures through the player's fingers until a given time has been played. Each
 * round picks a point, a length and a weighted whim, and the gesture itself runs the game's
 * frames. Every choice draws from one generator, so adding, dropping or reordering a draw changes
 * all that a seed plays afterwards.
 */
#include "drive/monkey.h"

#include "drive/player.h"
#include "drive/targets.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace Drive {
namespace {

enum class eWhim { TAP, DRAG, HOLD, STIR, SECOND_FINGER, PINCH, BACK, LOOK };
// In the order of eWhim, whose values index them; they add up to 100, so each is a percentage.
constexpr double WHIM_WEIGHTS[] = {40, 25, 5, 5, 8, 3, 2, 12};

constexpr float SHARE_AIMED = 0.85f;
constexpr float SHORTEST_GESTURE = 0.05f;
constexpr float LONGEST_GESTURE = 1.0f;
constexpr float WIDEST_REACH = 300.0f;
constexpr float MOST_TURNS = 3.0f;

// The centres of colliders that a camera drawing straight to the screen shows within it. A
// collider seen by two such cameras is listed twice, and so is aimed at twice as often.
std::vector<Vector2> TouchablePoints() {
    std::vector<Vector2> points;
    for (const Camera* camera : Camera::All()) {
        for (const Collider* collider : Physics::AllColliders()) {
            const Vector2 point = camera->WorldToScreen(collider->WorldBounds().center);
            if (!camera->Target() && camera->CullingMask().Has(collider->Owner().Layer()) && IsOnScreen(point)) {
                points.push_back(point);
            }
        }
    }
    return points;
}

} // namespace

// The frame count sets apart monkeys let loose at different moments of one play, which would
// otherwise repeat the same gestures.
Monkey::Monkey(Player& player) : m_Player(player), m_Chance(player.Options().seed + player.Stats().FrameCount()) {}

void Monkey::Play(float seconds) {
    const float end = m_Player.SecondsPlayed() + seconds;
    // The time is checked only between gestures, so the last one may run past the end.
    while (m_Player.SecondsPlayed() < end) {
        DoSomething();
    }
}

void Monkey::DoSomething() {
    std::discrete_distribution<int> whims(std::begin(WHIM_WEIGHTS), std::end(WHIM_WEIGHTS));
    const Vector2 point = Aim();
    const float seconds = Between(SHORTEST_GESTURE, LONGEST_GESTURE);
    Finger& finger = m_Player.GetFinger();

    switch (static_cast<eWhim>(whims(m_Chance))) {
    case eWhim::TAP:
        finger.Tap(point);
        break;
    case eWhim::DRAG:
        finger.Drag(point, Aim(), seconds);
        break;
    case eWhim::HOLD:
        finger.Hold(point, seconds);
        break;
    case eWhim::STIR:
        Stir();
        break;
    case eWhim::SECOND_FINGER:
        DragWithSecondFinger();
        break;
    case eWhim::PINCH:
        finger.Pinch(point, WIDEST_REACH / 2.0f, Between(0.0f, WIDEST_REACH), seconds);
        break;
    case eWhim::BACK:
        InputFeed::PressKey(eKey::Back);
        InputFeed::ReleaseKey(eKey::Back);
        m_Player.RunSeconds(seconds);
        break;
    case eWhim::LOOK:
        m_Player.RunSeconds(seconds);
        break;
    }
}

void Monkey::DragWithSecondFinger() {
    Finger& first = m_Player.GetFinger(1);
    Finger& second = m_Player.GetFinger(2);
    first.Down(Aim());
    second.Down(Aim());
    first.MoveTo(Aim());
    // Either finger may lift first, and the other moves on alone before it lifts, so that none is
    // left down.
    const bool firstLiftsFirst = m_Chance() % 2 == 0;
    (firstLiftsFirst ? first : second).Up();
    Finger& last = firstLiftsFirst ? second : first;
    last.MoveTo(Aim());
    last.Up();
}

void Monkey::Stir() {
    Finger& finger = m_Player.GetFinger();
    const Vector2 start = Aim();
    // The centre lies up to 150 to the right of the start, so the finger begins on the circle's
    // edge; a negative number of turns goes the other way round.
    const Vector2 center = start + Vector2(Between(0.0f, WIDEST_REACH / 2.0f), 0.0f);
    finger.Down(start);
    finger.MoveAround(center, Between(-MOST_TURNS, MOST_TURNS), LONGEST_GESTURE);
    finger.Up();
}

Vector2 Monkey::Aim() {
    const std::vector<Vector2> points = TouchablePoints();
    // With nothing to touch, any point of the screen will do, and no chance is drawn for the
    // share.
    if (!points.empty() && Between(0.0f, 1.0f) < SHARE_AIMED) {
        return points[m_Chance() % points.size()];
    }
    return {Between(0.0f, Screen::Size().x), Between(0.0f, Screen::Size().y)};
}

float Monkey::Between(float low, float high) {
    return std::uniform_real_distribution(low, high)(m_Chance);
}

} // namespace Drive
