#include "drive/commands/commands.h"
#include "drive/conditions.h"
#include "drive/readings.h"
#include "drive/targets.h"

namespace Drive {
namespace {

constexpr float DEFAULT_PATIENCE_SECONDS = 30.0f;

/// Repeats the step, which must run a frame at least, until the condition holds.
void Persist(Player& player, Arguments condition, const std::function<void()>& step) {
    float patience = DEFAULT_PATIENCE_SECONDS;
    if (std::optional<Arguments> limit = condition.SplitAt("within")) {
        patience = limit->Number("the time limit");
        limit->RequireEnd();
    }
    const float deadline = player.SecondsPlayed() + patience;
    // Some of the game's steps take frames rather than time (its start-up starts one part of it a frame), so with long
    // frames the limit also lasts the frames it takes at the usual rate.
    const int lastFrame = player.FramesPlayed() + FramesAtUsualRate(patience);
    for (Verdict verdict = Judge(player, condition); !verdict.holds; verdict = Judge(player, condition)) {
        if (player.SecondsPlayed() >= deadline && player.FramesPlayed() >= lastFrame) {
            throw Failure(fmt::format("not within {} s; {}", patience, verdict.observed));
        }
        step();
    }
}

void WaitSeconds(Player& player, Arguments& words) {
    player.RunSeconds(words.Number("the number of seconds"));
}

void WaitUntil(Player& player, Arguments& words) {
    Persist(player, words.Rest(), [&] { player.RunFrame(); });
}

void Expect(Player& player, Arguments& words) {
    if (const Verdict verdict = Judge(player, words.Rest()); !verdict.holds) {
        throw Failure(verdict.observed);
    }
}

void Repeat(Player& player, Arguments& words) {
    if (const std::optional<Arguments> condition = words.SplitAt("until")) {
        const Arguments command = words.Rest();
        Persist(player, *condition, [&] {
            player.Execute(command);
            player.RunFrame();
        });
        return;
    }
    const int count = static_cast<int>(words.Number("the count"));
    const Arguments command = words.Rest();
    for (int round = 0; round < count; ++round) {
        player.Execute(command);
    }
}

void If(Player& player, Arguments& words) {
    const std::optional<Arguments> command = words.SplitAt("then");
    if (!command) {
        throw Failure("\"then\" is missing");
    }
    if (Judge(player, words.Rest()).holds) {
        player.Execute(*command);
    }
}

/// Only an include inside another command gets here; the others were read with their file.
void IncludeWhenRun(Player& player, Arguments& words) {
    const std::string file = words.Word("the file");
    std::vector<std::string> arguments;
    while (!words.IsEmpty()) {
        arguments.push_back(words.Word("an argument"));
    }
    player.PlayIncluded(ReadScript(file, arguments));
}

/// A field of the first object on the path, or with `count`, how many objects are on it.
void Remember(Player& player, Arguments& words) {
    const std::string name = words.Word("the name to remember it by");
    if (words.Take("count")) {
        player.Remember(name, std::to_string(FindObjects(words.Word("the objects' path")).size()));
        return;
    }
    SceneObject& object = RequireObject(words.Word("the object's path"));
    player.Remember(name, ReadField(object, words.Word("the field")));
}

void AllowError(Player& player, Arguments& words) {
    player.GetLog().AllowErrors(words.Word("a part of the error's text"));
}

constexpr Command COMMANDS[] = {
    {"wait", WaitSeconds},
    {"until", WaitUntil},
    {"expect", Expect},
    {"repeat", Repeat},
    {"if", If},
    {"allow-error", AllowError, false},
    {"include", IncludeWhenRun, false},
    {"remember", Remember},
};

} // namespace

std::span<const Command> CheckCommands() {
    return COMMANDS;
}

} // namespace Drive
