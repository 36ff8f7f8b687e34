#pragma once

#include "art/svg_renderer.h"
#include "support/files.h"

#include <pugixml.hpp>

#include <map>
#include <optional>
#include <set>

/// One sprite of a sheet, cut loose: it holds copies of all it refers to and is drawn round its pivot.
struct Drawing {
    std::string name;
    std::string place;
    /// The root element's attributes that its children inherit.
    std::string rootAttributes;
    std::string body;
    std::optional<Box> fixedBox;
    double pixelsPerUnit = 1;
    /// A group with a box and no children is clear on purpose.
    bool mayBeEmpty = false;
    /// Drawn stretched many times its size, so that even a narrow opaque inside is worth drawing apart.
    bool isStretched = false;
    /// Drawn into films alone, as the whole title that the game lays out from its pieces: no page holds it.
    bool isForFilmsOnly = false;
    /// Its sheet is drawn shrunk for long in the game, which then wants the page's smaller levels from its first read.
    bool isDrawnShrunk = false;
    /// Its sheet's fine outlines, drawn at about their full size on a large screen, would soften if its pages were
    /// shrunk by half a level: the game reads them at whole levels alone.
    bool isReadAtWholeLevels = false;
    /// Its sheet is never drawn far below its size, as the map's ground: its outlines are cut close.
    bool isDrawnAtSize = false;

    /// An SVG document that shows `view`.
    std::string Document(const Box& view) const;
};

/// An SVG source file: either top-level groups, each a sprite, or one texture.
class Sheet {
public:
    explicit Sheet(Path file);

    /// Makes the palette's definitions and styles available; the sheet's own win. The palette must outlive the sheet.
    void Inherit(const Sheet& palette);

    bool IsTexture() const;
    Drawing Texture() const;
    std::vector<Drawing> Sprites() const;

private:
    void Index(const pugi::xml_node& element);
    Drawing Sprite(const pugi::xml_node& group) const;
    Drawing CutLoose(const std::vector<pugi::xml_node>& elements) const;
    void CollectReferences(const pugi::xml_node& element, std::set<std::string>& ids) const;
    std::string PlaceOf(std::ptrdiff_t offset) const;

    Path m_File;
    std::string m_Text;
    pugi::xml_document m_Document;
    pugi::xml_node m_Root;
    std::map<std::string, pugi::xml_node> m_ElementsById;
    std::vector<pugi::xml_node> m_Styles;
};
