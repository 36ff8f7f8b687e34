/*
 * Finds active objects by their written path and turns written targets into screen points.
 * FindObjects takes bracketed conditions off the end of a path by calling itself on the rest, and
 * RequireObject picks the first match. PointOf tries the prefixed forms, then plain coordinates,
 * and takes what is left as an object's path. Nothing is cached: each call looks at the scenes and
 * the screen size as they are then.
 */
#include "drive/targets.h"

#include "drive/finger.h"
#include "drive/readings.h"
#include "drive/script.h"
#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/field_values.h"
#include "engine/scene/scene.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>

namespace Drive {
namespace {

// Plain names are patterns, so `?` works as well as `*`. A name that begins with a dot must equal
// a component's class name in full, without wildcards.
bool MatchesName(const SceneObject& object, const std::string& name) {
    if (!name.starts_with('.')) {
        return fnmatch(name.c_str(), object.Name().c_str(), 0) == 0;
    }
    return std::ranges::any_of(object.GetComponents(),
                               [&](const Component* component) { return "." + component->ClassName() == name; });
}

// Compares from the last name upwards, one parent for each name. "Panel/Button" thus fits a Button
// directly in a Panel at any depth, but not one with another object in between.
bool MatchesPath(const SceneObject* object, const std::vector<std::string>& names) {
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (object == nullptr || !MatchesName(*object, *name)) {
            return false;
        }
        object = object->Parent();
    }
    return true;
}

// Zero generations give the object itself; null means that the hierarchy ended first.
const SceneObject* AncestorAt(const SceneObject& object, size_t generations) {
    const SceneObject* ancestor = &object;
    for (size_t generation = 0; generation < generations && ancestor != nullptr; ++generation) {
        ancestor = ancestor->Parent();
    }
    return ancestor;
}

/// The share of the screen's half-width and half-height kept clear at each side by a `toward:` target.
constexpr float TOWARD_MARGIN = 0.15f;

/// Where a finger would go to lead something to that world point: the point itself when it is well inside the screen,
/// else the place on the way to it where it would leave that part of the screen.
Vector2 PointToward(Vector2 world) {
    const Vector2 centre = Screen::Size() / 2.0f;
    const Vector2 reach = centre * (1.0f - TOWARD_MARGIN);
    const Vector2 away = ScreenPointOfWorld(world) - centre;
    // The larger ratio tells which edge is crossed first, and dividing both parts by it keeps the
    // direction. On a 1024x768 screen the reach is 435.2 by 326.4, so a point 870.4 to the right
    // of the centre overshoots by 2 and is drawn in to 435.2.
    const float overshoot = std::max(std::abs(away.x) / reach.x, std::abs(away.y) / reach.y);
    return overshoot > 1.0f ? centre + away / overshoot : centre + away;
}

// Only the part before the comma is tested, which is enough to tell "10,5" from "Button@10,5".
bool IsCoordinates(std::string_view text) {
    const size_t comma = text.find(',');
    return comma != std::string_view::npos && Strings::ToFloat(text.substr(0, comma));
}

/// `=` compares as text; `<` and `>` as numbers, and hold for no text that is not one.
bool Relates(const std::optional<std::string>& actual, char relation, std::string_view value) {
    // An object without the field fails every relation, even `=` with nothing after it, because a
    // missing reading differs from an empty text.
    if (relation == '=' || !actual) {
        return actual == value;
    }
    const std::optional<float> left = Strings::ToFloat(*actual);
    const std::optional<float> right = Strings::ToFloat(value);
    return left && right && (relation == '<' ? *left < *right : *left > *right);
}

/// Whether the object, or the one below it along the names, has a field of that value. A tray recycles its
/// containers, so the one that shows an item is found by what it shows, and where it shows it.
bool HasValue(SceneObject& object, std::string_view field, char relation, std::string_view value) {
    const size_t slash = field.rfind('/');
    if (slash == std::string_view::npos) {
        return Relates(TryReadField(object, field), relation, value);
    }
    const std::vector<std::string> names = Strings::Split(field.substr(0, slash), '/');
    const std::string_view ownField = field.substr(slash + 1);
    // Climbing one generation for each name must lead back to this very object. Without that
    // check, a matching object deeper in the subtree would count as well.
    return std::ranges::any_of(object.Subtree(), [&](SceneObject* below) {
        return below->IsActiveInHierarchy() && MatchesPath(below, names) &&
               AncestorAt(*below, names.size()) == &object && Relates(TryReadField(*below, ownField), relation, value);
    });
}

std::vector<SceneObject*> KeepThoseWithValue(std::vector<SceneObject*> objects, std::string_view field, char relation,
                                             std::string_view value) {
    std::erase_if(objects, [&](SceneObject* object) { return !HasValue(*object, field, relation, value); });
    return objects;
}

} // namespace

std::vector<SceneObject*> FindObjects(std::string_view path) {
    // The last bracket is handled here and those before it by the inner call, so conditions apply
    // from left to right. `Item[y>0][2]` is the second of the items above 0, while `Item[2][y>0]`
    // is the second item, if it is above 0.
    if (const size_t bracket = path.rfind('['); bracket != std::string_view::npos && path.ends_with(']')) {
        const std::string_view inside = path.substr(bracket + 1, path.size() - bracket - 2);
        std::vector<SceneObject*> all = FindObjects(path.substr(0, bracket));
        if (const size_t relation = inside.find_first_of("=<>"); relation != std::string_view::npos) {
            return KeepThoseWithValue(std::move(all), inside.substr(0, relation), inside[relation],
                                      inside.substr(relation + 1));
        }
        // Matches are counted from 1, and a number out of range gives an empty list, not a
        // failure.
        const int number = Parsed<int>(inside);
        return number >= 1 && number <= std::ssize(all) ? std::vector{all[number - 1]} : std::vector<SceneObject*>();
    }

    const std::vector<std::string> names = Strings::Split(path, '/');
    std::vector<SceneObject*> matches;
    for (SceneObject* root : Scenes::AllRoots()) {
        for (SceneObject* object : root->Subtree()) {
            if (object->IsActiveInHierarchy() && MatchesPath(object, names)) {
                matches.push_back(object);
            }
        }
    }
    return matches;
}

SceneObject& RequireObject(std::string_view path) {
    const std::vector<SceneObject*> matches = FindObjects(path);
    if (matches.empty()) {
        throw Failure(fmt::format("there is no active object {}", path));
    }
    return *matches.front();
}

Vector2 PointOf(std::string_view target) {
    // Without a colon, find gives npos, and adding 1 wraps round to 0, so this is then the whole
    // target.
    const std::string_view afterColon = target.substr(target.find(':') + 1);
    if (target.starts_with("world:")) {
        return ScreenPointOfWorld(Parsed<Vector2>(afterColon));
    }
    if (target.starts_with("toward:") || target.starts_with("away:")) {
        const Vector2 toward =
            PointToward(IsCoordinates(afterColon) ? Parsed<Vector2>(afterColon)
                                                  : Vector2(RequireObject(afterColon).GetTransform().Position()));
        // The opposite point is mirrored through the screen's centre: on a 1024x768 screen, (900,
        // 500) becomes (124, 268).
        return target.starts_with("away:") ? Screen::Size() - toward : toward;
    }
    if (target.starts_with("px:")) {
        const auto fromTopLeft = Parsed<Vector2>(afterColon);
        // Screen points count y from the bottom and screenshots from the top, so y 100 on a screen
        // 768 high becomes 668.
        return {fromTopLeft.x, Screen::Size().y - fromTopLeft.y};
    }
    if (IsCoordinates(target)) {
        return Screen::Size() / 2.0f + Parsed<Vector2>(target) * ViewUnitsToPixels(1.0f);
    }
    const size_t at = target.find('@');
    const Vector2 offset = at == std::string_view::npos ? Vector2() : Parsed<Vector2>(target.substr(at + 1));
    return ScreenPointOf(RequireObject(target.substr(0, at)), offset);
}

float ViewUnitsToPixels(float units) {
    // The screen's height always spans twice the reference size in view units, so the width has no
    // influence.
    return units * Screen::Size().y / (2.0f * Camera::REFERENCE_SIZE);
}

bool IsOnScreen(Vector2 point) {
    return Rect::FromCorners({}, Screen::Size()).Contains(point);
}

} // namespace Drive
