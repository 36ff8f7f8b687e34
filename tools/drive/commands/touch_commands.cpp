#include "drive/commands/commands.h"
#include "drive/monkey.h"
#include "drive/targets.h"
#include "engine/input/input.h"

namespace Drive {
namespace {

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
void MoveThroughTargets(Finger& finger, Arguments& words) {
    do {
        const Vector2 point = PointOf(words.Word("a target"));
        finger.MoveTo(point, words.NumberOr(Finger::DRAG_SECONDS));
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
    MoveThroughTargets(finger, words);
    finger.Up();
}

void Down(Player& player, Arguments& words) {
    Finger& finger = TakeFinger(player, words);
    finger.Down(TakeStart(words));
}

void Move(Player& player, Arguments& words) {
    MoveThroughTargets(TakeFinger(player, words), words);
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

void LetMonkeyPlay(Player& player, Arguments& words) {
    Monkey(player).Play(words.Number("the number of seconds"));
}

constexpr Command COMMANDS[] = {
    {"tap", Tap}, {"hold", Hold},     {"drag", Drag},   {"down", Down}, {"move", Move},
    {"up", Up},   {"circle", Circle}, {"pinch", Pinch}, {"key", Key},   {"monkey", LetMonkeyPlay},
};

} // namespace

std::span<const Command> TouchCommands() {
    return COMMANDS;
}

} // namespace Drive
