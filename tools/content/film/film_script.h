#pragma once

#include "support/files.h"

#include <optional>
#include <string>
#include <vector>

/// A colour as a film script writes it, "#rrggbb".
struct FilmColour {
    double red = 0;
    double green = 0;
    double blue = 0;
};

/// One sprite of a film: where it stands at the start and at the end, in pixels from the picture's top left.
struct FilmSprite {
    std::string place;
    /// Relative to the art's sprite atlases: "WorldMap/Scenery" is a sheet or an ".atlas" folder.
    std::string atlas;
    std::string name;
    double x = 0;
    double y = 0;
    double toX = 0;
    double toY = 0;
    /// Pixels per unit of the art.
    double size = 1;
    /// When it comes into the picture, and how long it takes to fade in.
    double appear = 0;
    double fade = 0;
    /// A gentle rise and fall, in pixels, and how long one takes.
    double sway = 0;
    double swayPeriod = 2.4;
    double phase = 0;
};

/// A short film, written as text: its size and length, its sky, its sprites and its sound. Its places and sizes are
/// in the script's own pixels; `scale` makes the film that many times as many, so that a film shown on a large
/// screen is drawn at its size rather than enlarged.
///
///     film StreamingAssets/NativeMoviePlayer/Intro size=640x360 scale=3 fps=12 seconds=8
///     sound StreamingAssets/NativeMoviePlayer/Intro tune=Intro.abc
///     sky #3b2a6e #ff9a7a
///     sprite WorldMap/Scenery TentCoral at=120,250 to=110,250 size=0.5 appear=1 fade=0.5 sway=4
///
/// A script with only a `sound ... silent=SECONDS` line makes a silent sound file.
struct FilmScript {
    static FilmScript Read(const Path& file);

    std::string resource;
    int width = 640;
    int height = 360;
    /// Pixels of the film for one of the script's, each way.
    int scale = 1;
    int framesPerSecond = 12;
    double seconds = 2;
    FilmColour skyTop;
    FilmColour skyBottom;
    std::vector<FilmSprite> sprites;

    std::string soundResource;
    /// Beside the script.
    std::optional<Path> tune;
    double silentSeconds = 0;
};
