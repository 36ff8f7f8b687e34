/*
 * Decides whether a condition written in words holds right now, and tells what was observed, so
 * that a caller can try again or report it. Judge splits the words at "or", finds the condition's
 * function by its first word and lets that function take the words it needs. A condition that
 * merely does not hold comes back as a Verdict, while one that is badly written throws Failure,
 * which also ends a caller's loop of retries. Judging is not always just looking: `still` runs a
 * frame and `said` uses up a line.
 */
#include "drive/conditions.h"

#include "drive/player.h"
#include "drive/readings.h"
#include "drive/targets.h"
#include "engine/animation/clip_player.h"
#include "engine/base/strings.h"
#include "engine/scene/application.h"
#include "flow/navigation/flow_manager.h"
#include "input_ui/touch/touch_manager.h"

namespace Drive {
namespace {

// An absolute difference: 0.5 and 0.5004 count as equal, so neither is less than the other.
constexpr float NUMBER_TOLERANCE = 0.001f;
// Measured over a single frame, so slow motion passes as still: at 60 frames a second, anything up
// to 0.6 units a second.
constexpr float STILLNESS_TOLERANCE = 0.01f;

// Compares as numbers when both sides parse as numbers, so "1" equals "1.0", and otherwise as
// exact text. Only the four ordering relations insist on numbers.
bool Compare(const std::string& actual, const std::string& relation, const std::string& wanted) {
    const std::optional<float> left = Strings::ToFloat(actual);
    const std::optional<float> right = Strings::ToFloat(wanted);
    const bool isEqual = left && right ? std::abs(*left - *right) <= NUMBER_TOLERANCE : actual == wanted;
    if (relation == "=" || relation == "!=") {
        return isEqual == (relation == "=");
    }
    if (relation == "contains") {
        return Strings::Contains(actual, wanted);
    }
    // The last line looks only at the relation's first and last characters, so without this check
    // a mistyped "=>" would pass for ">".
    if (relation != "<" && relation != "<=" && relation != ">" && relation != ">=") {
        throw Failure(fmt::format("\"{}\" is none of = != < <= > >= contains", relation));
    }
    if (!left || !right) {
        throw Failure(fmt::format("\"{}\" and \"{}\" are not both numbers", actual, wanted));
    }
    // Values within the tolerance satisfy just the relations that end in "=". For others, 7 > 5
    // gives false == false and holds, while 3 > 5 gives true == false and does not.
    return isEqual ? relation.ends_with('=') : (*left < *right) == relation.starts_with('<');
}

Verdict JudgeView(Player&, Arguments& words) {
    const std::string& key = words.Word("the view's key");
    const FlowManager* flow = FlowManager::Find();
    const ViewNodePtr node = flow != nullptr ? flow->CurrentViewNode() : nullptr;
    if (!node) {
        return {false, "no view is open"};
    }
    // Ignored touches refuse the back key too: with the flow at rest, nothing but the game itself can move on.
    const bool areTouchesIgnored = !TouchManager::IsInstanceNull() && !TouchManager::Instance().IsHandlingTouches();
    // The right view is not enough while the flow is busy. Ignored touches are only mentioned in
    // the observation and do not change the verdict.
    return {node->Key() == key && !flow->IsBusy(),
            fmt::format("the view is {}{}{}", node->Key(), flow->IsBusy() ? ", and the flow is busy" : "",
                        areTouchesIgnored ? ", and touches are ignored" : "")};
}

Verdict JudgeScene(Player&, Arguments& words) {
    std::vector<std::string> names;
    for (const Scene* scene : Scenes::Loaded()) {
        names.push_back(scene->Name());
    }
    return {std::ranges::count(names, words.Word("the scene's name")) > 0, "loaded are: " + Strings::Join(names, ", ")};
}

Verdict JudgeObject(Player&, Arguments& words) {
    const std::vector<SceneObject*> objects = FindObjects(words.Word("the object's path"));
    return {!objects.empty(), objects.empty() ? "no such object is active" : objects.front()->Path() + " is active"};
}

// A path that matches nothing counts as 0 instead of failing, so `count PATH = 0` waits for
// objects to go. Compare reads the count as a number again, so 9 < 10 holds although it would not
// as text.
Verdict JudgeCount(Player&, Arguments& words) {
    const std::string count = std::to_string(FindObjects(words.Word("the objects' path")).size());
    const std::string& relation = words.Word("a relation");
    return {Compare(count, relation, words.Word("a count")), "there are " + count};
}

Verdict JudgeField(Player&, Arguments& words) {
    const std::vector<SceneObject*> objects = FindObjects(words.Word("the object's path"));
    const std::string& field = words.Word("the field");
    const std::string& relation = words.Word("a relation");
    const std::string& wanted = words.Word("a value");
    // Checked only after all the words are taken: Judge requires the end of the words afterwards,
    // so returning earlier would turn "not there yet" into a failure.
    if (objects.empty()) {
        return {false, "no such object is active"};
    }
    // A path such as Characters/* names several objects: the one that has the value is looked for among them all.
    std::vector<std::string> values;
    // One match is enough, for "!=" too. With the values 3 and 4, `field ... != 3` holds because
    // of the 4, whereas `not field ... = 3` does not, because of the 3.
    for (SceneObject* object : objects) {
        std::string actual = ReadField(*object, field);
        if (Compare(actual, relation, wanted)) {
            return {true, fmt::format("{} has \"{}\"", object->Path(), actual)};
        }
        values.push_back(fmt::format("\"{}\"", std::move(actual)));
    }
    return {false, values.size() == 1 ? "it is " + values.front() : "they are " + Strings::Join(values, ", ")};
}

/// Where a finger would touch it: a tray rolls what it holds past the screen's edges.
Verdict JudgeOnScreen(Player&, Arguments& words) {
    const std::string& path = words.Word("the object's path");
    if (FindObjects(path).empty()) {
        return {false, "no such object is active"};
    }
    const Vector2 point = PointOf(path);
    return {IsOnScreen(point), fmt::format("it is at pixel {:g},{:g}", point.x, point.y)};
}

/// Takes a frame: what slides in is often not yet ready to be touched.
Verdict JudgeStill(Player& player, Arguments& words) {
    const std::string& path = words.Word("the object's path");
    const std::vector<SceneObject*> before = FindObjects(path);
    if (before.empty()) {
        return {false, "no such object is active"};
    }
    // The frame may destroy the object or switch it off, so afterwards it is reached through this
    // Ref and no longer through the pointers in `before`.
    const Ref<SceneObject> object(before.front());
    const Vector3 from = object->GetTransform().Position();
    player.RunFrame();
    if (!object || !object->IsActiveInHierarchy()) {
        return {false, "it is gone"};
    }
    const Vector3 to = object->GetTransform().Position();
    const float moved = glm::distance(from, to);
    return {moved <= STILLNESS_TOLERANCE, fmt::format("it moved by {:g} in a frame", moved)};
}

Verdict JudgeClip(Player&, Arguments& words) {
    const std::vector<SceneObject*> objects = FindObjects(words.Word("the object's path"));
    const std::string& name = words.Word("the clip's name");
    // Only the first object on the path is searched, unlike in JudgeField.
    ClipPlayer* clips = objects.empty() ? nullptr : objects.front()->GetComponentInChildren<ClipPlayer>();
    if (clips == nullptr) {
        return {false, "no such object with a clip player is active"};
    }
    std::vector<std::string> playing;
    for (const ClipState* state : clips->States()) {
        if (state->IsPlaying()) {
            playing.push_back(state->Name());
        }
    }
    return {clips->IsPlaying(name), "playing are: " + Strings::Join(playing, ", ")};
}

/// Uses up the line it finds, so that a second check waits for the line to be said again.
Verdict JudgeSaid(Player& player, Arguments& words) {
    Narration& narration = player.GetNarration();
    // Copied before Take uses up the line, so the observation still shows what there was to choose
    // from.
    const std::string unheard = narration.Unheard();
    return {narration.Take(words.Word("the line")), unheard};
}

Verdict JudgeLog(Player& player, Arguments& words) {
    const bool wasLogged = player.GetLog().Contains(words.Word("the text"));
    return {wasLogged, wasLogged ? "it was logged" : "it was not logged"};
}

Verdict JudgeFile(Player& player, Arguments& words) {
    // The name is taken from the data folder, and a directory counts as existing too.
    const bool exists = std::filesystem::exists(player.Options().dataFolder / words.Word("the file"));
    return {exists, exists ? "it exists" : "it does not exist"};
}

Verdict JudgeQuit(Player& player, Arguments&) {
    const bool isQuitting = player.App().IsQuitRequested();
    return {isQuitting, isQuitting ? "the game has asked to quit" : "the game has not asked to quit"};
}

// Turns only the verdict round and keeps the observation. Whatever fails for want of an object
// therefore holds under `not`, but a badly written condition still throws. Since Judge splits at
// "or" first, `not A or B` means (not A) or B.
Verdict JudgeNot(Player& player, Arguments& words) {
    Verdict verdict = Judge(player, words.Rest());
    verdict.holds = !verdict.holds;
    return verdict;
}

struct Condition {
    std::string_view name;
    Verdict (*judge)(Player&, Arguments&);
};

constexpr Condition CONDITIONS[] = {
    {"view", JudgeView},          {"scene", JudgeScene}, {"object", JudgeObject}, {"count", JudgeCount},
    {"field", JudgeField},        {"still", JudgeStill}, {"clip", JudgeClip},     {"log", JudgeLog},
    {"said", JudgeSaid},          {"file", JudgeFile},   {"quit", JudgeQuit},     {"not", JudgeNot},
    {"on-screen", JudgeOnScreen},
};

} // namespace

// Takes the words by value, because judging uses them up and a caller such as Persist judges the
// same condition again and again.
Verdict Judge(Player& player, Arguments words) {
    // The second side is judged only if the first does not hold. In `said A or said B`, a heard A
    // therefore leaves B's line unused, and a mistake in the second side throws only once that
    // side is reached.
    if (std::optional<Arguments> other = words.SplitAt("or")) {
        Verdict first = Judge(player, words);
        if (first.holds) {
            return first;
        }
        Verdict second = Judge(player, *other);
        second.observed = first.observed + "; " + second.observed;
        return second;
    }
    const std::string& name = words.Word("a condition");
    const auto* condition = std::ranges::find(CONDITIONS, name, &Condition::name);
    if (condition == std::end(CONDITIONS)) {
        throw Failure(fmt::format("there is no condition \"{}\"", name));
    }
    Verdict verdict = condition->judge(player, words);
    // Words left over throw whatever the verdict was, so a condition with a word too many cannot
    // pass unnoticed.
    words.RequireEnd();
    return verdict;
}

} // namespace Drive
