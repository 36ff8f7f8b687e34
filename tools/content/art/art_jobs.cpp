/*
 * Turns the SVG sheets below a folder into jobs that make atlases and textures. PlanArt groups the
 * sheets into sources and digests what each output depends on. A job, once run, reads its sheets
 * again through ReadArtwork and passes the drawings to BuildArt, which renders them.
 */
#include "art/art_jobs.h"

#include "art/atlas_packer.h"
#include "art/atlas_writer.h"
#include "support/source_error.h"
#include "support/text.h"

#include <fmt/core.h>

namespace fs = std::filesystem;

namespace {

/// Raise it whenever the same source is to give other outputs.
constexpr int RECIPE_VERSION = 16;

std::vector<Path> SheetsOf(const Path& source) {
    std::vector<Path> files = fs::is_directory(source) ? ListFiles(source) : std::vector{source};
    std::erase_if(files, [](const Path& file) { return file.extension() != ".svg"; });
    return files;
}

Outputs BuildArt(const std::string& resource, Artwork artwork) {
    std::erase_if(artwork.drawings, &Drawing::isForFilmsOnly);
    std::vector<Picture> pictures = Render(artwork.drawings);
    if (!artwork.isTexture) {
        return WriteAtlas(resource, pictures);
    }
    Image& texture = pictures.front().image;
    texture.BleedColour(2 * ATLAS_PADDING);
    return {{resource + ".png", texture.EncodePng()}};
}

// Sheets of one folder share an atlas, so a name must be unique across all of them, not just
// within its sheet. Drawings for films only count too, since BuildArt drops them later.
void CheckNames(const Path& source, const std::vector<Drawing>& drawings) {
    if (drawings.empty()) {
        throw SourceError(source, "there is no sprite: no top-level <g> has an id");
    }
    std::set<std::string> names;
    for (const Drawing& drawing : drawings) {
        if (!names.insert(drawing.name).second) {
            throw SourceError(drawing.place, fmt::format("the atlas already has a sprite \"{}\"", drawing.name));
        }
    }
}

} // namespace

Artwork ReadArtwork(const Path& source, const Path& paletteFile) {
    std::optional<Sheet> palette;
    if (fs::exists(paletteFile)) {
        palette.emplace(paletteFile);
    }
    Artwork artwork;
    for (const Path& file : SheetsOf(source)) {
        Sheet sheet(file);
        if (palette) {
            sheet.Inherit(*palette);
        }
        // Only a sheet that is itself the source can be a texture; inside a folder, `file` never
        // equals `source`, and the sheet is read for sprites.
        if (sheet.IsTexture() && file == source) {
            return {true, {sheet.Texture()}};
        }
        const std::vector<Drawing> sprites = sheet.Sprites();
        artwork.drawings.insert(artwork.drawings.end(), sprites.begin(), sprites.end());
    }
    CheckNames(source, artwork.drawings);
    return artwork;
}

void PlanArt(const Path& folder, Plan& plan) {
    const Path palette = folder / PALETTE_FILE;
    const std::string paletteDigest = fs::exists(palette) ? Digest(ReadFile(palette)) : "";
    std::set<Path> sources;
    for (const Path& file : SheetsOf(folder)) {
        // Sheets directly in an ".atlas" folder collapse into one source: a.svg and b.svg in
        // Menu.atlas give a single job, named "Menu".
        sources.insert(file.parent_path().extension() == ".atlas" ? file.parent_path() : file);
    }
    // The palette lies in the same folder and would otherwise get a job of its own.
    sources.erase(palette);

    for (const Path& source : sources) {
        const std::string resource = source.lexically_relative(folder).replace_extension();
        std::string inputs = fmt::format("art {} {} {}", RECIPE_VERSION, resource, paletteDigest);
        for (const Path& file : SheetsOf(source)) {
            inputs += ReadFile(file);
        }
        // Captured by value, because the job outlives this loop's variables.
        plan.jobs.push_back({source, Digest(inputs), [=] { return BuildArt(resource, ReadArtwork(source, palette)); }});
    }
}
