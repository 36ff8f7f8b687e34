#include "drive/commands/commands.h"
#include "drive/monkey.h"
#include "drive/targets.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "worldmap/entities/components/stop_zone.h"
#include "worldmap_inhabitants/booths/mini_game_entity.h"

#include <random>

namespace Drive {
namespace {

/// How far from a booth's entrance a child still means it, in world units: about one of her steps.
constexpr float CHILD_STEP = 60.0f;
/// A path shorter than this, in view units, is no path to a child: she draws on to the booth.
constexpr float SHORTEST_CHILD_PATH = 80.0f;
/// The share of the screen at each edge where a finger scrolls the map on over a booth too: a child who means the
/// booth stops short of it.
constexpr float SCREEN_EDGE_STRIP = 0.08f;
/// How long a child's finger stays on the booth it has drawn to before it lifts, following it while the map moves.
constexpr float SHORTEST_REST_ON_BOOTH = 0.5f;
constexpr float LONGEST_REST_ON_BOOTH = 0.9f;
/// The places tried for the end of a path to a booth before the one the target names is taken.
constexpr int BOOTH_END_TRIES = 40;

MiniGameEntity* BoothOf(std::string_view target) {
    if (target.find_first_of(":@,") != std::string_view::npos) {
        return nullptr;
    }
    const std::vector<SceneObject*> found = FindObjects(target);
    return found.empty() ? nullptr : found.front()->GetComponentInParent<MiniGameEntity>();
}

/// Anywhere on the booth's picture, or on the ground within a step of its entrance: the child means the booth.
std::optional<Rect> BoothEndArea(ChildHand& hand, const MiniGameEntity& booth) {
    const StopZone* zone = booth.GetStopZone();
    const auto* outline = zone != nullptr ? zone->GetComponent<Collider2D>() : nullptr;
    const std::vector<Rect> parts = booth.PictureParts();
    if (!parts.empty() && (outline == nullptr || hand.Chance() < 0.5f)) {
        return parts[static_cast<size_t>(hand.Between(0.0f, static_cast<float>(parts.size()) - 0.001f))];
    }
    if (outline == nullptr) {
        return std::nullopt;
    }
    const Rect entrance = outline->WorldRect();
    return Rect::FromCorners(entrance.Min() - Vector2(CHILD_STEP), entrance.Max() + Vector2(CHILD_STEP));
}

bool IsWellInsideScreen(Vector2 point) {
    const Vector2 strip = Screen::Size() * SCREEN_EDGE_STRIP;
    return Rect::FromCorners(strip, Screen::Size() - strip).Contains(point);
}

/// The world point where the child's path ends on the booth, as long as it shows well inside the screen then.
std::optional<Vector2> ChildsEndOnBooth(ChildHand& hand, const MiniGameEntity& booth, Vector2 from) {
    const Camera& camera = CameraOf(booth.Owner());
    for (int tries = 0; tries < BOOTH_END_TRIES; ++tries) {
        const std::optional<Rect> area = BoothEndArea(hand, booth);
        if (!area) {
            return std::nullopt;
        }
        const Vector2 world(hand.Between(area->Min().x, area->Max().x), hand.Between(area->Min().y, area->Max().y));
        if (const Vector2 point = camera.WorldToScreen(WithZ(world, 0.0f));
            IsWellInsideScreen(point) && glm::distance(point, from) >= ViewUnitsToPixels(SHORTEST_CHILD_PATH)) {
            return world;
        }
    }
    return std::nullopt;
}

/// Moves the finger to the target: a child's hand ends a path to a booth anywhere that means the booth, and follows
/// that place on the booth while the map scrolls under her finger, resting there a moment before she lifts it.
void MoveToTarget(Player& player, Finger& finger, std::string_view target, float seconds, bool isLast) {
    if (const std::shared_ptr<ChildHand>& hand = player.Hand(); hand && isLast) {
        if (const MiniGameEntity* booth = BoothOf(target)) {
            if (const std::optional<Vector2> end = ChildsEndOnBooth(*hand, *booth, finger.Point())) {
                // The booth may open while the finger still rests on it, and take the map's camera with it: the
                // finger then stays where it was.
                const Ref<Camera> camera(CameraOf(booth->Owner()));
                const auto onBooth = [&finger, camera, end] {
                    const Camera* shown = camera.Get();
                    return shown != nullptr ? shown->WorldToScreen(WithZ(*end, 0.0f)) : finger.Point();
                };
                finger.MoveTo(onBooth, seconds);
                finger.Follow(onBooth, hand->Between(SHORTEST_REST_ON_BOOTH, LONGEST_REST_ON_BOOTH));
                return;
            }
        }
    }
    finger.MoveTo(PointOf(target), seconds);
}

Finger& TakeFinger(Player& player, Arguments& words) {
    std::optional<Arguments> number = words.SplitAt("finger");
    return player.GetFinger(number ? static_cast<int>(number->Number("the finger's number")) : 1);
}

/// A finger can slide off the screen, but not come down there.
Vector2 TakeStart(Arguments& words) {
    const std::string& target = words.Word("a target");
    const Vector2 point = PointOf(target);
    if (!IsOnScreen(point)) {
        throw Failure(fmt::format("{} is off the screen, at pixel {:g},{:g}", target, point.x, point.y));
    }
    return point;
}

/// Each target is sought when the finger sets out for it: picking something up often shows where it should go.
void MoveThroughTargets(Player& player, Finger& finger, Arguments& words) {
    do {
        const std::string& target = words.Word("a target");
        const float seconds = words.NumberOr(Finger::DRAG_SECONDS);
        MoveToTarget(player, finger, target, seconds, words.IsEmpty());
    } while (!words.IsEmpty());
}

void Tap(Player& player, Arguments& words) {
    Finger& finger = TakeFinger(player, words);
    finger.Tap(TakeStart(words));
}

void Hold(Player& player, Arguments& words) {
    Finger& finger = TakeFinger(player, words);
    const Vector2 point = TakeStart(words);
    finger.Hold(point, words.Number("the number of seconds"));
}

void Drag(Player& player, Arguments& words) {
    Finger& finger = TakeFinger(player, words);
    finger.Down(TakeStart(words));
    MoveThroughTargets(player, finger, words);
    finger.Up();
}

void Down(Player& player, Arguments& words) {
    Finger& finger = TakeFinger(player, words);
    finger.Down(TakeStart(words));
}

void Move(Player& player, Arguments& words) {
    MoveThroughTargets(player, TakeFinger(player, words), words);
}

void Up(Player& player, Arguments& words) {
    TakeFinger(player, words).Up();
}

void Circle(Player& player, Arguments& words) {
    Finger& finger = TakeFinger(player, words);
    const Vector2 center = TakeStart(words);
    const Vector2 start = center + Vector2(ViewUnitsToPixels(words.Number("the radius")), 0.0f);
    const float turns = words.NumberOr(1.0f);
    const bool holdsSomething = finger.IsDown();
    if (holdsSomething) {
        finger.MoveTo(start, Finger::TAP_SECONDS);
    } else {
        finger.Down(start);
    }
    finger.MoveAround(center, turns, words.NumberOr(std::abs(turns)));
    if (!holdsSomething) {
        finger.Up();
    }
}

void Pinch(Player& player, Arguments& words) {
    const Vector2 center = TakeStart(words);
    const float from = ViewUnitsToPixels(words.Number("the first span"));
    const float to = ViewUnitsToPixels(words.Number("the last span"));
    player.GetFinger().Pinch(center, from, to, words.NumberOr(Finger::DRAG_SECONDS));
}

void Key(Player& player, Arguments& words) {
    const auto key = words.Choice<eKey>("the key");
    InputFeed::PressKey(key);
    player.RunFrame();
    InputFeed::ReleaseKey(key);
    player.RunFrame();
}

/// `hand child [SEED]` plays as a young child's hand, `hand exact` as before.
void ChooseHand(Player& player, Arguments& words) {
    if (words.Take("exact")) {
        player.SetHand(nullptr);
        return;
    }
    if (words.Word("child or exact") != "child") {
        throw Failure("a hand is child or exact");
    }
    const auto seed = static_cast<std::uint32_t>(words.NumberOr(static_cast<float>(player.Options().seed)));
    player.TakeChildHand(seed);
}

void LetMonkeyPlay(Player& player, Arguments& words) {
    Monkey(player).Play(words.Number("the number of seconds"));
}

constexpr Command COMMANDS[] = {
    {"tap", Tap},         {"hold", Hold},     {"drag", Drag},   {"down", Down}, {"move", Move},
    {"up", Up},           {"circle", Circle}, {"pinch", Pinch}, {"key", Key},   {"monkey", LetMonkeyPlay},
    {"hand", ChooseHand},
};

} // namespace

std::span<const Command> TouchCommands() {
    return COMMANDS;
}

} // namespace Drive
