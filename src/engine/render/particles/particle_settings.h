#pragma once

#include "engine/render/gradient.h"
#include "engine/render/sprite.h"

#include <vector>

/// A number drawn anew for each particle. Content writes "5", or "2,8".
struct ValueRange {
    float min = 0.0f;
    float max = 0.0f;
};
void ParseValue(std::string_view text, ValueRange& range);

/// Sprites of which each particle takes one. Content writes "Path/Of/Atlas:Star,Heart".
struct SpriteChoice {
    std::vector<Sprite> sprites;
};
void ParseValue(std::string_view text, SpriteChoice& choice);

/// Where particles are born. From a `Ring`, they fly outward.
enum class eEmitterShape { Box, Disc, Ring };
/// `Local` particles go along when their emitter moves.
enum class eParticleSpace { World, Local };
/// What the emitter's scale applies to: only the shape, or sizes, speeds and gravity too.
enum class eParticleScaling { Shape, All };

/// All that content says about an emitter. A change applies to the particles born after it, or to all for what
/// happens over their life.
struct ParticleSettings {
    void Describe(Fields& fields);

    /// Plays whenever it is enabled.
    bool autoPlay = true;
    bool loop = true;
    /// The seconds of one round of emission.
    float duration = 1.0f;
    float delay = 0.0f;
    /// Off, a playing emitter makes no new particles.
    bool emitting = true;
    /// Particles a second.
    float rate = 10.0f;
    /// Particles at the start of each round.
    int burst = 0;
    int maxParticles = 500;

    eEmitterShape shape = eEmitterShape::Box;
    /// The width and height of the shape.
    Vector2 area;
    eParticleSpace space = eParticleSpace::World;
    eParticleScaling scaling = eParticleScaling::Shape;

    ValueRange lifetime{1.0f, 1.0f};
    ValueRange speed{100.0f, 100.0f};
    /// Degrees counter-clockwise from the emitter's right, and the full width of the fan around that.
    float direction = 90.0f;
    float spread = 0.0f;
    /// Downward, in units a second squared.
    float gravity = 0.0f;
    /// The share of its speed that a particle loses in a second, roughly.
    float drag = 0.0f;

    /// Without sprites it shows its material's main texture, or else a soft dot.
    SpriteChoice sprites;
    /// The length of the longer side.
    ValueRange size{32.0f, 32.0f};
    ValueRange angle;
    /// Degrees a second.
    ValueRange spin;
    /// Turns each particle's top towards where it flies.
    bool alignToMotion = false;
    Color color = Color::WHITE;
    /// Each particle takes one of these, times `color`.
    std::vector<Color> colors;
    Gradient colorOverLife;
    Ramp<float> sizeOverLife;
};
