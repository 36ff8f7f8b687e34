/*
 * Draws the chosen sprites at one zoom into a single annotated image. The artwork is read with the
 * nearest palette, filtered by name, rendered and laid out in cells; then background, pictures and
 * annotations are blended in that order. Pictures and cells run in step, so one index gives a
 * sprite and its place.
 */
#include "art/contact_sheet.h"

#include "art/art_jobs.h"
#include "art/picture.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr int ROW_WIDTH = 1600;
constexpr int GAP = 14;
constexpr int LABEL_HEIGHT = 28;
constexpr int LETTER_WIDTH = 7;

// Climbs from the folder that holds the source and stops at the first with a palette, so the
// nearest wins. If none has one, the path returned lies in the root folder.
Path FindPalette(const Path& source) {
    Path folder = std::filesystem::absolute(source).parent_path();
    while (folder != folder.root_path() && !std::filesystem::exists(folder / PALETTE_FILE)) {
        folder = folder.parent_path();
    }
    return folder / PALETTE_FILE;
}

std::vector<Picture> RenderChosen(const Path& source, const ContactSheetOptions& options) {
    std::vector<Drawing> drawings = ReadArtwork(source, FindPalette(source)).drawings;
    std::erase_if(drawings, [&](const Drawing& drawing) {
        return !options.only.empty() && std::ranges::count(options.only, drawing.name) == 0;
    });
    // DrawContactSheet takes the largest of the cells, which needs at least one. A wanted name
    // that matches nothing goes unnoticed as long as another matches.
    if (drawings.empty()) {
        throw std::runtime_error(fmt::format("{} has none of these sprites", source.string()));
    }
    // The zoom replaces the scale that the sheet asks for, so the sprites compare at one size.
    for (Drawing& drawing : drawings) {
        drawing.pixelsPerUnit = options.zoom;
    }
    return Render(drawings);
}

/// Fills rows from the left, as text does.
std::vector<PixelBox> LayOut(const std::vector<Picture>& pictures) {
    std::vector<PixelBox> cells;
    int x = GAP;
    int y = GAP;
    int nextRow = GAP;
    for (const Picture& picture : pictures) {
        // The size line may be longer than the name, so there is room for ten letters, as sizeof
        // counts the closing null too: 7 * 10 = 70 pixels at least.
        const int labelWidth = LETTER_WIDTH * static_cast<int>(std::max(picture.name.size(), sizeof("000 x 000")));
        const int width = std::max(picture.box.width, labelWidth);
        if (x + width > ROW_WIDTH) {
            x = GAP;
            y = nextRow;
        }
        cells.push_back({x, y, width, picture.box.height + LABEL_HEIGHT});
        x += width + GAP;
        nextRow = std::max(nextRow, cells.back().Bottom() + GAP);
    }
    return cells;
}

// The frame starts half a pixel out, so that its line covers the ring of pixels just outside the
// picture. The cross marks the pivot: with box.x = -20 it stands 20 pixels right of the picture's
// left edge.
std::string Annotation(const Picture& picture, const PixelBox& cell) {
    const PixelBox& box = picture.box;
    return fmt::format(R"svg(<g transform="translate({0},{1})" font-family="sans-serif" font-size="11" fill="#4a2c5a">
        <rect x="-.5" y="-.5" width="{2}" height="{3}" fill="none" stroke="#4a2c5a" stroke-opacity=".15"/>
        <path transform="translate({4},{5})" d="M-4 0h8M0-4v8" stroke="#e0007a"/>
        <text y="{3}" dy="12"><![CDATA[{6}]]></text><text y="{3}" dy="24" fill-opacity=".6">{7:.0f} x {8:.0f}</text></g>)svg",
                       cell.x, cell.y, box.width + 1, box.height + 1, -box.x, -box.y, picture.name,
                       box.width / picture.pixelsPerUnit, box.height / picture.pixelsPerUnit);
}

Image RenderLayer(const std::string& body, int width, int height) {
    Drawing layer;
    layer.body = body;
    return RenderSvg(layer.Document({0, 0, static_cast<double>(width), static_cast<double>(height)}), width, height);
}

} // namespace

Image DrawContactSheet(const Path& source, const ContactSheetOptions& options) {
    const std::vector<Picture> pictures = RenderChosen(source, options);
    const std::vector<PixelBox> cells = LayOut(pictures);
    const int width = std::ranges::max(cells, {}, &PixelBox::Right).Right() + GAP;
    const int height = std::ranges::max(cells, {}, &PixelBox::Bottom).Bottom() + GAP;

    const std::string background = fmt::format(R"(<rect width="100%" height="100%" fill="{}"/>)", options.background);
    Image sheet = RenderLayer(background, width, height);
    std::string annotations;
    for (size_t index = 0; index < pictures.size(); ++index) {
        sheet.Blend(pictures[index].image, cells[index].x, cells[index].y);
        annotations += Annotation(pictures[index], cells[index]);
    }
    sheet.Blend(RenderLayer(annotations, width, height), 0, 0);
    return sheet;
}
