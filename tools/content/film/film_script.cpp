/*
 * Reads the text of a film script into a checked FilmScript. Read goes through the file line by
 * line, and a line's first word picks the reader that fills the shared script or adds a sprite to
 * it. The film, sound and sprite readers split the words after the fixed ones into name=value
 * options, take out those they know and refuse what is left, so a misspelt option is an error
 * instead of being ignored. Each line is handled inside Blaming, with its file and line number as
 * the place to blame.
 */
#include "film/film_script.h"

#include "support/source_error.h"
#include "support/text.h"

#include <fmt/core.h>

#include <map>

namespace {

FilmColour ParseColour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') {
        throw std::runtime_error(fmt::format("\"{}\" is no colour: write #rrggbb", text));
    }
    // Two hex digits are scaled to 0 to 1: in "#ff9a7a" the red "ff" is 255 / 255 = 1 and the
    // green "9a" is 154 / 255, about 0.6. The length check above keeps substr within the text.
    const auto channel = [&](int at) { return std::stoi(text.substr(at, 2), nullptr, 16) / 255.0; };
    return {channel(1), channel(3), channel(5)};
}

// With "x" as separator, "640x360" gives 640 and 360. "640x" is refused, since Split drops the
// empty piece and leaves one part.
std::pair<double, double> ParsePair(const std::string& text, char separator) {
    const auto parts = Split(text, std::string(1, separator));
    if (parts.size() != 2) {
        throw std::runtime_error(fmt::format("\"{}\" is not two numbers joined by \"{}\"", text, separator));
    }
    return {ParseNumber(parts[0]), ParseNumber(parts[1])};
}

/// The `name=value` words after the first ones.
std::map<std::string, std::string> Options(const std::vector<std::string>& words, size_t first) {
    std::map<std::string, std::string> options;
    for (size_t i = first; i < words.size(); ++i) {
        const size_t equals = words[i].find('=');
        if (equals == std::string::npos) {
            throw std::runtime_error(fmt::format("\"{}\" is not name=value", words[i]));
        }
        // The cut is at the first "=", so a value may hold further ones. If a name is repeated,
        // its last value stands.
        options[words[i].substr(0, equals)] = words[i].substr(equals + 1);
    }
    return options;
}

// Takes the option out of the map as well as reading it, which is what lets CheckAllTaken
// recognise unknown names. Callers mostly pass the field's present value as the fallback, so an
// absent option changes nothing.
double Take(std::map<std::string, std::string>& options, const std::string& name, double fallback) {
    const auto found = options.find(name);
    if (found == options.end()) {
        return fallback;
    }
    const double value = ParseNumber(found->second);
    // The value has to be read before this, as erasing ends the life of the entry that `found`
    // points to.
    options.erase(found);
    return value;
}

void CheckAllTaken(const std::map<std::string, std::string>& options) {
    if (!options.empty()) {
        throw std::runtime_error(fmt::format("unknown option \"{}\"", options.begin()->first));
    }
}

void ReadFilm(FilmScript& script, const std::vector<std::string>& words) {
    if (words.size() < 2) {
        throw std::runtime_error("a film needs its resource path");
    }
    script.resource = words[1];
    auto options = Options(words, 2);
    if (const auto size = options.find("size"); size != options.end()) {
        const auto [width, height] = ParsePair(size->second, 'x');
        script.width = static_cast<int>(width);
        script.height = static_cast<int>(height);
        options.erase(size);
    }
    // Kept as a double so that the check below can compare it with its whole part: scale=1.5 is
    // cut to 1, differs from 1.5 and is refused.
    const double scale = Take(options, "scale", script.scale);
    script.scale = static_cast<int>(scale);
    // The fraction is cut off before the check below, so fps=0.5 becomes 0 and is refused.
    script.framesPerSecond = static_cast<int>(Take(options, "fps", script.framesPerSecond));
    script.seconds = Take(options, "seconds", script.seconds);
    CheckAllTaken(options);
    // These are the sides in the script's pixels. Even sides stay even once multiplied by a whole
    // scale.
    if (script.width <= 0 || script.height <= 0 || script.width % 2 != 0 || script.height % 2 != 0) {
        throw std::runtime_error("a film's sides must be even and above 0");
    }
    if (script.scale < 1 || script.scale != scale) {
        throw std::runtime_error("a film's scale must be a whole number from 1");
    }
    if (script.framesPerSecond <= 0 || script.seconds <= 0) {
        throw std::runtime_error("a film needs a frame rate and a length above 0");
    }
}

void ReadSound(FilmScript& script, const std::vector<std::string>& words, const Path& folder) {
    if (words.size() < 2) {
        throw std::runtime_error("a sound needs its resource path");
    }
    script.soundResource = words[1];
    auto options = Options(words, 2);
    if (const auto tune = options.find("tune"); tune != options.end()) {
        // The tune is looked up from the script's folder, not from where the tool was started.
        script.tune = folder / tune->second;
        options.erase(tune);
    }
    script.silentSeconds = Take(options, "silent", 0);
    CheckAllTaken(options);
    // A silent length of 0 counts as none, so it is refused unless there is a tune.
    if (!script.tune && script.silentSeconds <= 0) {
        throw std::runtime_error("a sound needs a tune=FILE or silent=SECONDS");
    }
}

FilmSprite ReadSprite(const std::vector<std::string>& words, const std::string& place) {
    if (words.size() < 3) {
        throw std::runtime_error("a sprite needs its atlas and its name");
    }
    FilmSprite sprite{.place = place, .atlas = words[1], .name = words[2]};
    auto options = Options(words, 3);
    if (const auto at = options.find("at"); at != options.end()) {
        std::tie(sprite.x, sprite.y) = ParsePair(at->second, ',');
        options.erase(at);
    }
    // The end starts out equal to the start, so a sprite without `to` stands still. This has to
    // come after `at` is read and before `to` is: at=120,250 alone also ends at 120,250.
    sprite.toX = sprite.x;
    sprite.toY = sprite.y;
    if (const auto to = options.find("to"); to != options.end()) {
        std::tie(sprite.toX, sprite.toY) = ParsePair(to->second, ',');
        options.erase(to);
    }
    sprite.size = Take(options, "size", sprite.size);
    sprite.appear = Take(options, "appear", sprite.appear);
    sprite.fade = Take(options, "fade", sprite.fade);
    sprite.sway = Take(options, "sway", sprite.sway);
    sprite.swayPeriod = Take(options, "period", sprite.swayPeriod);
    sprite.phase = Take(options, "phase", sprite.phase);
    CheckAllTaken(options);
    // The period is checked even for a sprite without sway; its default of 2.4 passes.
    if (sprite.size <= 0 || sprite.swayPeriod <= 0) {
        throw std::runtime_error("a sprite's size and period must be above 0");
    }
    return sprite;
}

} // namespace

FilmScript FilmScript::Read(const Path& file) {
    FilmScript script;
    int number = 0;
    // Split would drop empty lines, so the lines are counted from the text itself.
    const std::string text = ReadFile(file);
    size_t start = 0;
    // A last line without a newline is read too: find then gives npos, min turns that into the
    // text's size, and the next start lies one past it, which ends the loop.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = Trim(text.substr(start, end - start));
        start = end + 1;
        // Counted before blank lines and # comments are skipped, so that the number matches what
        // an editor shows.
        ++number;
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        const std::string place = fmt::format("{}:{}", file.string(), number);
        Blaming(place, [&] {
            // The line is trimmed and not empty, so there is at least one word to look at.
            const std::vector<std::string> words = Split(line);
            if (words[0] == "film") {
                ReadFilm(script, words);
            } else if (words[0] == "sound") {
                ReadSound(script, words, file.parent_path());
            } else if (words[0] == "sky" && words.size() == 3) {
                script.skyTop = ParseColour(words[1]);
                script.skyBottom = ParseColour(words[2]);
            } else if (words[0] == "sprite") {
                script.sprites.push_back(ReadSprite(words, place));
            } else {
                // A sky line without exactly two colours ends up here as well.
                throw std::runtime_error(fmt::format("expected film, sound, sky or sprite, not \"{}\"", words[0]));
            }
        });
    }
    // Sky and sprites alone produce no file. This concerns the script as a whole, so the file is
    // blamed without a line.
    if (script.resource.empty() && script.soundResource.empty()) {
        throw SourceError(file.string(), "the script makes neither a film nor a sound");
    }
    return script;
}
