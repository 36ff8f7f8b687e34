#include "art/atlas_writer.h"

#include "art/atlas_packer.h"
#include "art/sprite_outline.h"
#include "support/xml.h"

#include <fmt/core.h>

namespace {

std::string PagePath(const std::string& atlas, size_t page) {
    return fmt::format("{}_Page{}", atlas, page);
}

std::string MaterialPath(const std::string& atlas, size_t page) {
    return fmt::format("{}_Material{}", atlas, page);
}

std::string MaterialAsset(const std::string& texture) {
    pugi::xml_document document;
    pugi::xml_node material = document.append_child("Material");
    material.append_attribute("shader") = "Unlit/Transparent";
    material.append_attribute("_MainTex") = texture.c_str();
    return ToText(document);
}

/// The corners run bottom left, bottom right, top left, top right; in the game both y and v point up.
void AppendQuad(pugi::xml_node record, const Picture& picture, const PixelBox& placed, const Image& page) {
    const pugi::xml_node vertices = record.append_child("vertices");
    const pugi::xml_node uvs = record.append_child("uvs");
    for (const int down : {placed.height, 0}) {
        for (const int across : {0, placed.width}) {
            AppendItem(vertices, fmt::format("{:g},{:g},0", (picture.box.x + across) / picture.pixelsPerUnit,
                                             -(picture.box.y + down) / picture.pixelsPerUnit));
            AppendItem(uvs, fmt::format("{:g},{:g}", static_cast<double>(placed.x + across) / page.Width(),
                                        1 - static_cast<double>(placed.y + down) / page.Height()));
        }
    }
}

/// Triangles hugging what the sprite shows, with the rectangle that it takes in the world, which the game keeps as
/// the sprite's bounds.
/// Its opaque inside gets triangles of its own, which the game draws without blending.
void AppendOutline(pugi::xml_node record, const Picture& picture, const PixelBox& placed, const Image& page) {
    const std::vector<PixelBox> opaque =
        OpaqueRectanglesOf(picture.image, OUTLINE_REACH, picture.isStretched ? 0 : LEAST_OPAQUE_AREA);
    // An opaque inside is cut into slices by the bands across alone, which then join into columns of large triangles.
    SpriteOutline outline = OutlineOf(picture.image, OUTLINE_REACH, picture.isDrawnAtSize && opaque.empty());
    if (outline.isWholePicture && opaque.empty()) {
        AppendQuad(record, picture, placed, page);
        return;
    }
    if (!opaque.empty()) {
        SeparateOpaqueRectangles(outline, opaque);
    }
    const double ppu = picture.pixelsPerUnit;
    record.append_attribute("bounds") =
        fmt::format("{:g},{:g},{:g},{:g}", picture.box.x / ppu, -picture.box.Bottom() / ppu, placed.width / ppu,
                    placed.height / ppu)
            .c_str();
    // Corners off the pixel grid give thin triangles, whose texture steps the painter judges from these figures.
    const pugi::xml_node vertices = record.append_child("vertices");
    const pugi::xml_node uvs = record.append_child("uvs");
    const pugi::xml_node indices = record.append_child("indices");
    for (const OutlinePoint& corner : outline.corners) {
        AppendItem(vertices,
                   fmt::format("{:.8g},{:.8g},0", (picture.box.x + corner.x) / ppu, -(picture.box.y + corner.y) / ppu));
        AppendItem(uvs, fmt::format("{:.8g},{:.8g}", (placed.x + corner.x) / page.Width(),
                                    1 - (placed.y + corner.y) / page.Height()));
    }
    for (const int index : outline.indices) {
        AppendItem(indices, fmt::format("{}", index));
    }
    if (!outline.opaqueIndices.empty()) {
        const pugi::xml_node opaqueIndices = record.append_child("opaqueIndices");
        for (const int index : outline.opaqueIndices) {
            AppendItem(opaqueIndices, fmt::format("{}", index));
        }
    }
}

std::string AtlasAsset(const std::string& atlas, const std::vector<Picture>& pictures, const PackedAtlas& packed) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("OrvikSpriteAtlasData");
    root.append_attribute("m_AtlasName") = Path(atlas).filename().c_str();
    const pugi::xml_node names = root.append_child("m_Sprites");
    pugi::xml_node resolution = root.append_child("m_Resolutions").append_child("item");
    resolution.append_attribute("m_Scale") = pictures.front().pixelsPerUnit;
    pugi::xml_node dictionary = resolution.append_child("m_SpriteDataList");
    const pugi::xml_node keys = dictionary.append_child("m_Keys");
    pugi::xml_node records = dictionary.append_child("m_Values");

    for (size_t index = 0; index < pictures.size(); ++index) {
        const Picture& picture = pictures[index];
        const Placement& placement = packed.placements[index];
        AppendItem(names, picture.name);
        AppendItem(keys, picture.name);
        pugi::xml_node record = records.append_child("item");
        record.append_attribute("name") = picture.name.c_str();
        record.append_attribute("material") = MaterialPath(atlas, placement.page).c_str();
        record.append_attribute("anchor") = "CUSTOM";
        AppendOutline(record, picture, placement.box, packed.pages[placement.page]);
    }
    return ToText(document);
}

/// For the engine, which knows nothing of the game's atlas class. Its pixels count from the bottom left.
std::string RegionList(const std::string& atlas, const std::vector<Picture>& pictures, const PackedAtlas& packed) {
    std::string lines;
    for (size_t index = 0; index < pictures.size(); ++index) {
        const Picture& picture = pictures[index];
        const auto& [page, box] = packed.placements[index];
        lines += fmt::format("{} {} {} {} {} {} {} {} {}\n", picture.name, PagePath(atlas, page), box.x,
                             packed.pages[page].Height() - box.Bottom(), box.width, box.height, -picture.box.x,
                             picture.box.Bottom(), picture.pixelsPerUnit);
    }
    return lines;
}

} // namespace

Outputs WriteAtlas(const std::string& atlas, const std::vector<Picture>& pictures) {
    const PackedAtlas packed = PackAtlas(pictures);
    Outputs outputs{{atlas + ".xml", AtlasAsset(atlas, pictures, packed)},
                    {atlas + ".regions", RegionList(atlas, pictures, packed)}};
    for (size_t page = 0; page < packed.pages.size(); ++page) {
        const std::string texture = PagePath(atlas, page);
        // The game sends a page to the graphics memory at the detail that the screen shows it at, and one holding
        // sprites drawn shrunk with its smaller levels from the first, one of fine outlines at whole levels alone.
        std::vector<std::pair<std::string, std::string>> texts{
            {"PixelsPerUnit", fmt::format("{:g}", pictures.front().pixelsPerUnit)}};
        const auto isOnPage = [&](size_t index) { return packed.placements[index].page == page; };
        const auto anyOnPage = [&](bool Picture::* mark) {
            for (size_t index = 0; index < pictures.size(); ++index) {
                if (isOnPage(index) && pictures[index].*mark) {
                    return true;
                }
            }
            return false;
        };
        if (anyOnPage(&Picture::isDrawnShrunk)) {
            texts.emplace_back("SmallerLevels", "1");
        }
        if (anyOnPage(&Picture::isReadAtWholeLevels)) {
            texts.emplace_back("WholeLevels", "1");
        }
        outputs[texture + ".png"] = packed.pages[page].EncodePng(texts);
        outputs[MaterialPath(atlas, page) + ".xml"] = MaterialAsset(texture);
    }
    return outputs;
}
