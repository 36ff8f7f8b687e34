/*
 * Plans one job for each film script in a folder, and holds the code that makes its outputs: a
 * film without sound and a separate sound file, either of which a script may leave out. Planning
 * reads the script and digests its inputs, while drawing and encoding wait in the job's closure. A
 * film's sprites are rendered once, then laid over a painted sky for each frame, and the numbered
 * frames go to ffmpeg. Pictures and script sprites are matched by index, so their order must stay
 * the same.
 */
#include "film/film_jobs.h"

#include "art/art_jobs.h"
#include "art/picture.h"
#include "film/film_script.h"
#include "sound/sound_jobs.h"
#include "sound/synthesis.h"
#include "support/process.h"
#include "support/source_error.h"
#include "support/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace fs = std::filesystem;

namespace {

/// Raise it whenever the same script is to give other outputs.
constexpr int FILM_RECIPE_VERSION = 2;
constexpr double SOUND_FADE_SECONDS = 0.6;

/// Where a sprite's atlas lies among the art: a sheet, or a folder of sheets.
Path AtlasSource(const Path& artFolder, const std::string& atlas) {
    // The ending is appended to the name rather than replaced, so an atlas name with a dot in it
    // stays whole. The ".atlas" path is returned without a check that it exists.
    const Path base = artFolder / "SpriteAtlases" / atlas;
    const Path sheet = Path(base.string() + ".svg");
    return fs::exists(sheet) ? sheet : Path(base.string() + ".atlas");
}

/// Everything that a film is made from, so that a change to any of it makes the film again.
std::string Inputs(const Path& file, const FilmScript& script, const Path& artFolder) {
    std::string inputs = fmt::format("film {} {}", FILM_RECIPE_VERSION, ReadFile(file));
    if (script.tune) {
        inputs += ReadFile(*script.tune);
    }
    const Path palette = artFolder / PALETTE_FILE;
    if (fs::exists(palette)) {
        inputs += Digest(ReadFile(palette));
    }
    // A set, so that an atlas shared by many sprites is read once, and in an order that does not
    // hang on the order of the sprites.
    std::set<Path> atlases;
    for (const FilmSprite& sprite : script.sprites) {
        atlases.insert(AtlasSource(artFolder, sprite.atlas));
    }
    for (const Path& atlas : atlases) {
        for (const Path& sheet : fs::is_directory(atlas) ? ListFiles(atlas) : std::vector{atlas}) {
            inputs += Digest(ReadFile(sheet));
        }
    }
    return inputs;
}

/// The sprites drawn at their film's size, each once, as many times larger as the film is to the script.
std::vector<Picture> DrawSprites(const FilmScript& script, const Path& artFolder) {
    // Keeps each atlas once read, so that several sprites from one atlas do not parse it again.
    std::map<std::string, Artwork> artworks;
    std::vector<Drawing> drawings;
    for (const FilmSprite& sprite : script.sprites) {
        Blaming(sprite.place, [&] {
            const Path source = AtlasSource(artFolder, sprite.atlas);
            if (!fs::exists(source)) {
                throw std::runtime_error(fmt::format("there is no atlas \"{}\"", sprite.atlas));
            }
            auto [entry, isNew] = artworks.try_emplace(sprite.atlas);
            if (isNew) {
                entry->second = ReadArtwork(source, artFolder / PALETTE_FILE);
            }
            const auto found = std::ranges::find(entry->second.drawings, sprite.name, &Drawing::name);
            if (found == entry->second.drawings.end()) {
                throw std::runtime_error(
                    fmt::format("the atlas \"{}\" has no sprite \"{}\"", sprite.atlas, sprite.name));
            }
            // A copy, because another sprite may want the same drawing at another size. One is
            // added for every sprite of the script, repeats included, since DrawFrame finds a
            // sprite's picture by its index.
            Drawing drawing = *found;
            drawing.pixelsPerUnit = sprite.size * script.scale;
            drawings.push_back(std::move(drawing));
        });
    }
    return Render(drawings);
}

// Eases in and out, with no speed at either end: 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 stays
// 0.5. Ratios outside 0 to 1 are held at the ends.
double Smooth(double ratio) {
    ratio = std::clamp(ratio, 0.0, 1.0);
    return ratio * ratio * (3.0 - 2.0 * ratio);
}

uint8_t Byte(double value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

// Blends from the top colour in the first row to the bottom colour in the last, hence the division
// by height less one, kept at 1 or more for a frame of a single row. It leaves every pixel opaque,
// which Lay counts on.
void PaintSky(Image& frame, const FilmScript& script) {
    for (int y = 0; y < frame.Height(); ++y) {
        const double ratio = static_cast<double>(y) / std::max(1, frame.Height() - 1);
        const auto mix = [&](double top, double bottom) { return Byte(top + (bottom - top) * ratio); };
        const Pixel pixel{mix(script.skyTop.red, script.skyBottom.red),
                          mix(script.skyTop.green, script.skyBottom.green),
                          mix(script.skyTop.blue, script.skyBottom.blue), 255};
        for (int x = 0; x < frame.Width(); ++x) {
            frame.At(x, y) = pixel;
        }
    }
}

/// Lays a picture over the frame at that much opacity, cut at the frame's edges.
void Lay(Image& frame, const Image& picture, int left, int top, double opacity) {
    // Starting at -top skips the rows above the frame: with top at -3, picture row 3 lands on
    // frame row 0. Columns work likewise, so a picture wholly outside paints nothing.
    for (int y = std::max(0, -top); y < picture.Height() && top + y < frame.Height(); ++y) {
        for (int x = std::max(0, -left); x < picture.Width() && left + x < frame.Width(); ++x) {
            const Pixel over = picture.At(x, y);
            // The frame below is opaque, so a plain mix by straight alpha is enough and the result
            // stays opaque. At alpha 128 and opacity 0.5 the weight is 0.251, which takes a
            // channel from 100 towards 200 as far as 125.
            const double alpha = over.alpha / 255.0 * opacity;
            Pixel& under = frame.At(left + x, top + y);
            const auto mix = [alpha](uint8_t below, uint8_t above) {
                return static_cast<uint8_t>(std::lround(below + (above - below) * alpha));
            };
            under = {mix(under.red, over.red), mix(under.green, over.green), mix(under.blue, over.blue), 255};
        }
    }
}

// Sprites are laid in script order, so later ones cover earlier ones.
Image DrawFrame(const FilmScript& script, const std::vector<Picture>& pictures, double time) {
    Image frame(script.width * script.scale, script.height * script.scale);
    PaintSky(frame, script);
    // Progress runs over the whole film for all sprites alike. One that appears halfway through is
    // first seen in the middle of its path, not at its start.
    const double progress = Smooth(time / script.seconds);
    for (size_t i = 0; i < script.sprites.size(); ++i) {
        const FilmSprite& sprite = script.sprites[i];
        if (time < sprite.appear) {
            continue;
        }
        // With appear at 2 and a fade of 0.5, time 2.25 gives half opacity. No fade means full
        // opacity at once, and avoids a division by zero.
        const double opacity = sprite.fade > 0 ? std::min(1.0, (time - sprite.appear) / sprite.fade) : 1.0;
        // The phase counts in whole periods: 0.25 begins at the full sway, which is downwards for
        // a positive one, as y grows down.
        const double sway = sprite.sway * std::sin(2.0 * std::numbers::pi * (time / sprite.swayPeriod + sprite.phase));
        const double x = (sprite.x + (sprite.toX - sprite.x) * progress) * script.scale;
        const double y = (sprite.y + (sprite.toY - sprite.y) * progress + sway) * script.scale;
        const Picture& picture = pictures[i];
        // The position is rounded to whole pixels, because Lay does not blend between them. The
        // picture's box then shifts its corner from that point.
        Lay(frame, picture.image, static_cast<int>(std::lround(x)) + picture.box.x,
            static_cast<int>(std::lround(y)) + picture.box.y, opacity);
    }
    return frame;
}

std::string EncodeFilm(const FilmScript& script, const Path& artFolder) {
    const std::vector<Picture> pictures = DrawSprites(script, artFolder);
    const ScratchFolder folder;
    // 2.5 seconds at 30 frames a second make 75 frames. The last is drawn at 74 / 30 seconds, so
    // the film stops one frame short of the end of its movement.
    const int frames = static_cast<int>(std::lround(script.seconds * script.framesPerSecond));
    for (int index = 0; index < frames; ++index) {
        const double time = static_cast<double>(index) / script.framesPerSecond;
        WriteFile(folder / fmt::format("frame{:04}.png", index), DrawFrame(script, pictures, time).EncodePng());
    }
    // Runs inside the scratch folder, so the bare file names match the frames written above,
    // numbered from 0. The yuv420p format stores colour at half size both ways, so libx264 needs
    // an even width and height. The faststart flag puts the index at the front of the file.
    RunProgram({"ffmpeg",     "-v",
                "error",      "-y",
                "-framerate", std::to_string(script.framesPerSecond),
                "-i",         "frame%04d.png",
                "-c:v",       "libx264",
                "-preset",    "veryfast",
                "-crf",       "26",
                // A decoder keeps every frame that a later one may refer to, or that waits to be shown after a
                // later one: at 1920x1080 each costs 3 MB. Films of drawn pictures moving slowly lose little by
                // referring only to the frame before.
                "-bf",        "0",
                "-refs",      "1",
                "-pix_fmt",   "yuv420p",
                "-movflags",  "+faststart",
                "-an",        "film.mp4"},
               folder);
    return ReadFile(folder / "film.mp4");
}

std::string EncodeSound(const FilmScript& script) {
    const ScratchFolder folder;
    // Sound that goes with a film lasts as long as the film; a script without one gives its own
    // length.
    const double seconds = script.resource.empty() ? script.silentSeconds : script.seconds;
    Wave wave;
    if (script.tune) {
        const Performance performance = PerformAbc(ReadFile(*script.tune));
        performance.wave.WriteWav(folder / "tune.wav");
        const std::string length = fmt::format("{}", seconds);
        // The fade out ends exactly at the cut: for 10 seconds it runs from 9.4 to 10. The short
        // fade in keeps the start from clicking.
        wave = ApplyEffects(folder / "tune.wav",
                            {"trim", "0", length, "fade", "t", "0.02", length, fmt::format("{}", SOUND_FADE_SECONDS)});
        // Set after the trim and fades, so that it goes by the part that is heard.
        wave.SetLoudness(MUSIC_LOUDNESS);
    } else {
        wave = Synthesize({"trim", "0", fmt::format("{}", seconds)});
    }
    wave.WriteWav(folder / "sound.wav");
    return ReadFile(folder / "sound.wav");
}

// Outputs are keyed by resource name with its ending. An empty name skips that output.
Outputs BuildFilm(const FilmScript& script, const Path& artFolder) {
    Outputs outputs;
    if (!script.resource.empty()) {
        outputs[script.resource + ".mp4"] = EncodeFilm(script, artFolder);
    }
    if (!script.soundResource.empty()) {
        outputs[script.soundResource + ".wav"] = EncodeSound(script);
    }
    return outputs;
}

} // namespace

void PlanFilms(const Path& folder, const Path& artFolder, Plan& plan) {
    if (!fs::exists(folder)) {
        return;
    }
    for (const Path& file : ListFiles(folder)) {
        if (file.extension() != ".film") {
            continue;
        }
        // The digest is worked out before the job is added, so a script or input that fails to
        // read leaves no half-made job behind. The closure copies the script and the folder, since
        // both may be gone when it runs.
        Attempt(file.string(), plan.errors, [&] {
            const FilmScript script = FilmScript::Read(file);
            plan.jobs.push_back({file.string(), Digest(Inputs(file, script, artFolder)),
                                 [script, artFolder] { return BuildFilm(script, artFolder); }});
        });
    }
}
