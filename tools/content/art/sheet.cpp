/*
 * Reads an SVG sheet and cuts it into drawings that stand alone. Loading indexes the elements by
 * id and gathers the styles; Inherit may then add those of a palette, and must do so before
 * Texture or Sprites is called, as these look ids up while cutting. Each drawing carries the
 * styles, the definitions it reaches through references, and its own shapes, which Document wraps
 * into a complete SVG. Errors name the file and, where it is known, the line.
 */
#include "art/sheet.h"

#include "support/source_error.h"
#include "support/text.h"
#include "support/xml.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr double DEFAULT_PIXELS_PER_UNIT = 2;

bool IsNamed(const pugi::xml_node& element, std::string_view name) {
    return element.name() == name;
}

Box ParseBox(std::string_view text) {
    const std::vector<std::string> numbers = Split(text, " ,");
    if (numbers.size() != 4) {
        throw std::runtime_error(fmt::format("\"{}\" is not x, y, width and height", text));
    }
    return {ParseNumber(numbers[0]), ParseNumber(numbers[1]), ParseNumber(numbers[2]), ParseNumber(numbers[3])};
}

/// Drops the translation that lays a sprite out on its sheet, and keeps any transform after it.
void RemoveLayout(pugi::xml_node group) {
    // "translate(40,60) scale(2)" becomes "scale(2)", and a lone translate leaves no attribute at
    // all. A transform that starts with something else is kept whole.
    const std::string transform = Trim(group.attribute("transform").value());
    if (!transform.starts_with("translate")) {
        return;
    }
    const std::string rest = Trim(transform.substr(transform.find(')') + 1));
    group.remove_attribute("transform");
    if (!rest.empty()) {
        group.append_attribute("transform") = rest.c_str();
    }
}

// Finds references in href attributes, whatever their prefix, and in url(...) within attribute
// values or the text of a style. An id may come up more than once.
std::vector<std::string> IdsNamedBy(const pugi::xml_node& element) {
    std::vector<std::string> ids;
    const auto addUrls = [&](std::string_view text) {
        for (size_t start = text.find("url("); start != std::string_view::npos; start = text.find("url(", start + 1)) {
            // "url(#glow)" is cut before its bracket and split into words, of which the last is
            // "glow".
            const std::vector<std::string> words = Split(text.substr(start, text.find(')', start) - start), "(#'\"");
            ids.push_back(words.back());
        }
    };
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        const std::string_view value = attribute.value();
        if (std::string_view(attribute.name()).ends_with("href")) {
            // An href without # is taken whole, so CollectReferences throws unless an element has
            // just that id.
            ids.emplace_back(value.starts_with('#') ? value.substr(1) : value);
        }
        addUrls(value);
    }
    if (IsNamed(element, "style")) {
        addUrls(element.text().get());
    }
    return ids;
}

// Carries over what the shapes inherit from the root, such as a fill or a font. The names left out
// describe the sheet's own frame; Document writes its own namespaces and view, and a repeated
// attribute would make the XML malformed.
std::string InheritedAttributes(const pugi::xml_node& root) {
    const std::set<std::string_view> own = {"xmlns",  "xmlns:xlink", "width",
                                            "height", "viewBox",     "preserveAspectRatio"};
    std::string text;
    for (const pugi::xml_attribute& attribute : root.attributes()) {
        if (!own.contains(attribute.name())) {
            text += fmt::format(" {}=\"{}\"", attribute.name(), attribute.value());
        }
    }
    return text;
}

} // namespace

// The view is stretched over the whole image, so the caller must choose a view and a pixel size of
// matching shape.
std::string Drawing::Document(const Box& view) const {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                       R"(viewBox="{} {} {} {}" preserveAspectRatio="none"{}>{}</svg>)",
                       view.x, view.y, view.width, view.height, rootAttributes, body);
}

// The text is kept after parsing, because PlaceOf counts lines in it. m_File must be declared
// ahead of m_Text, which is read from it.
Sheet::Sheet(Path file) : m_File(std::move(file)), m_Text(ReadFile(m_File)) {
    if (const pugi::xml_parse_result result = m_Document.load_string(m_Text.c_str()); !result) {
        throw SourceError(PlaceOf(result.offset), result.description());
    }
    m_Root = m_Document.child("svg");
    if (!m_Root) {
        throw SourceError(m_File, "the root element is not <svg>");
    }
    Index(m_Root);
    // In a texture the groups are parts of one picture, so their places matter and stay.
    if (!IsTexture()) {
        std::ranges::for_each(m_Root.children("g"), RemoveLayout);
    }
}

void Sheet::Index(const pugi::xml_node& element) {
    if (const pugi::xml_attribute id = element.attribute("id");
        id && !m_ElementsById.emplace(id.value(), element).second) {
        throw SourceError(PlaceOf(element.offset_debug()), fmt::format("the id \"{}\" is used twice", id.value()));
    }
    if (IsNamed(element, "style")) {
        m_Styles.push_back(element);
    }
    for (const pugi::xml_node& child : element.children()) {
        Index(child);
    }
}

void Sheet::Inherit(const Sheet& palette) {
    // Inserting leaves ids that are already there, so the sheet's own element wins over the
    // palette's. The nodes are mere handles into the palette's document, so the palette must
    // outlive this sheet's use of them.
    m_ElementsById.insert(palette.m_ElementsById.begin(), palette.m_ElementsById.end());
    // The palette's styles go first: between rules of equal weight CSS takes the later one, which
    // is then the sheet's.
    m_Styles.insert(m_Styles.begin(), palette.m_Styles.begin(), palette.m_Styles.end());
}

bool Sheet::IsTexture() const {
    return m_Root.attribute("data-kind").value() == std::string_view("texture");
}

Drawing Sheet::Texture() const {
    Drawing texture = CutLoose({m_Root.begin(), m_Root.end()});
    texture.name = m_File.stem();
    texture.place = m_File;
    const Box size{0, 0, m_Root.attribute("width").as_double(), m_Root.attribute("height").as_double()};
    // A missing attribute reads as 0, so this catches it too.
    if (size.width < 1 || size.height < 1) {
        throw SourceError(m_File, "a texture needs a width and a height");
    }
    // The inner svg has no size of its own and so fills the outer view. With a width of 256 and a
    // viewBox 64 wide, the shapes come out four times as wide.
    if (const pugi::xml_attribute view = m_Root.attribute("viewBox")) {
        texture.body =
            fmt::format(R"(<svg viewBox="{}" preserveAspectRatio="none">{}</svg>)", view.value(), texture.body);
    }
    texture.fixedBox = size;
    return texture;
}

// Only groups directly below the root that have an id become sprites. Groups further down stay
// part of the sprite round them.
std::vector<Drawing> Sheet::Sprites() const {
    std::vector<Drawing> sprites;
    for (const pugi::xml_node& group : m_Root.children("g")) {
        if (group.attribute("id")) {
            sprites.push_back(Blaming(PlaceOf(group.offset_debug()), [&] { return Sprite(group); }));
        }
    }
    return sprites;
}

Drawing Sheet::Sprite(const pugi::xml_node& group) const {
    Drawing sprite = CutLoose({group});
    sprite.name = group.attribute("id").value();
    sprite.place = PlaceOf(group.offset_debug());
    const pugi::xml_attribute scale = m_Root.attribute("data-scale");
    sprite.pixelsPerUnit = scale ? ParseNumber(scale.value()) : DEFAULT_PIXELS_PER_UNIT;
    if (const pugi::xml_attribute box = group.attribute("data-box")) {
        sprite.fixedBox = ParseBox(box.value());
        // A group with a box but no content is a deliberately blank sprite. One with content that
        // shows nothing still fails in Render.
        sprite.mayBeEmpty = !group.first_child();
    }
    // The first two marks belong to the sprite's own group, the other three to the sheet and so to
    // every sprite on it. An absent mark reads as false.
    sprite.isStretched = group.attribute("data-stretched").as_bool();
    sprite.isForFilmsOnly = group.attribute("data-films-only").as_bool();
    sprite.isDrawnShrunk = m_Root.attribute("data-drawn-shrunk").as_bool();
    sprite.isReadAtWholeLevels = m_Root.attribute("data-whole-levels").as_bool();
    sprite.isDrawnAtSize = m_Root.attribute("data-drawn-at-size").as_bool();
    return sprite;
}

// Styles are copied whole, whether or not the shapes use them, so what they refer to must come
// along as well. The ids lie in a sorted set, which writes each definition once and in the same
// order every time.
Drawing Sheet::CutLoose(const std::vector<pugi::xml_node>& elements) const {
    std::set<std::string> ids;
    std::string styles;
    for (const pugi::xml_node& style : m_Styles) {
        CollectReferences(style, ids);
        styles += ToText(style, pugi::format_raw);
    }
    std::string shapes;
    for (const pugi::xml_node& element : elements) {
        CollectReferences(element, ids);
        shapes += ToText(element, pugi::format_raw);
    }
    std::string definitions;
    for (const std::string& id : ids) {
        // The lookup cannot fail, as CollectReferences puts in only ids that it has found.
        definitions += ToText(m_ElementsById.at(id), pugi::format_raw);
    }
    Drawing drawing;
    drawing.rootAttributes = InheritedAttributes(m_Root);
    drawing.body = fmt::format("{}<defs>{}</defs>{}", styles, definitions, shapes);
    return drawing;
}

void Sheet::CollectReferences(const pugi::xml_node& element, std::set<std::string>& ids) const {
    for (const std::string& id : IdsNamedBy(element)) {
        const auto target = m_ElementsById.find(id);
        if (target == m_ElementsById.end()) {
            // An element inherited from the palette has its offset in another text, where a line
            // counted in this one would mislead, so the file alone is named.
            const std::string place = element.root() == m_Document ? PlaceOf(element.offset_debug()) : m_File.string();
            throw SourceError(place, fmt::format("nothing has the id \"{}\"", id));
        }
        // An id seen before is not followed again. This ends the walk where elements refer to each
        // other in a circle.
        if (ids.insert(id).second) {
            CollectReferences(target->second, ids);
        }
    }
    for (const pugi::xml_node& child : element.children()) {
        CollectReferences(child, ids);
    }
}

std::string Sheet::PlaceOf(std::ptrdiff_t offset) const {
    const auto end = m_Text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(m_Text));
    return fmt::format("{}:{}", m_File.string(), 1 + std::count(m_Text.begin(), end, '\n'));
}
