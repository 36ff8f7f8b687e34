/*
 * Reads particle settings from the text that content writes. A range or a sprite list has its own
 * parser here, and Describe pairs each setting with the name it goes by in content.
 */
#include "engine/render/particles/particle_settings.h"

#include "engine/base/strings.h"
#include "engine/scene/fields.h"

void ParseValue(std::string_view text, ValueRange& range) {
    // A lone number serves as both ends: "5" gives 5 to 5, "2,8" gives 2 to 8.
    const Vector2 ends = Strings::Contains(text, ",") ? Parsed<Vector2>(text) : Vector2(Parsed<float>(text));
    range = {ends.x, ends.y};
}

void ParseValue(std::string_view text, SpriteChoice& choice) {
    const size_t colon = text.find(':');
    // The prefix keeps its colon, so "Path/Of/Atlas:Star,Heart" yields "Path/Of/Atlas:Star" and
    // "Path/Of/Atlas:Heart". Without a colon it is empty, and the names start at the text's
    // beginning.
    const std::string atlas(colon == std::string_view::npos ? "" : text.substr(0, colon + 1));
    // Parsing again replaces the earlier sprites instead of adding to them.
    choice.sprites.clear();
    for (const std::string& name : Strings::SplitList(text.substr(atlas.size()), ',')) {
        ParseValue(atlas + name, choice.sprites.emplace_back());
    }
}

void ParticleSettings::Describe(Fields& fields) {
    fields.Add("autoPlay", autoPlay);
    fields.Add("loop", loop);
    fields.Add("duration", duration);
    fields.Add("delay", delay);
    fields.Add("emitting", emitting);
    fields.Add("rate", rate);
    fields.Add("burst", burst);
    fields.Add("maxParticles", maxParticles);
    fields.Add("shape", shape);
    fields.Add("area", area);
    fields.Add("space", space);
    fields.Add("scaling", scaling);
    fields.Add("lifetime", lifetime);
    fields.Add("speed", speed);
    fields.Add("direction", direction);
    fields.Add("spread", spread);
    fields.Add("gravity", gravity);
    fields.Add("drag", drag);
    fields.Add("sprites", sprites);
    fields.Add("size", size);
    fields.Add("angle", angle);
    fields.Add("spin", spin);
    fields.Add("alignToMotion", alignToMotion);
    fields.Add("color", color);
    fields.Add("colors", colors);
    fields.Add("colorOverLife", colorOverLife);
    fields.Add("sizeOverLife", sizeOverLife);
}
