/*
 * Keeps the layers' names in an array whose positions are the layer numbers, so finding a number
 * is a search and finding a name is an index.
 */
#include "engine/scene/layers.h"

#include "engine/assets/assets.h"
#include "engine/base/per_app.h"
#include "engine/base/strings.h"
#include "engine/base/xml_element.h"

#include <array>

namespace {

struct LayerNames {
    LayerNames() {
        const std::shared_ptr<const XmlElement> table = Assets::Library().LoadXml("XML/Layers");
        if (!table) {
            return;
        }
        for (const XmlElement& layer : table->children) {
            // An index that does not parse becomes -1, which at() sees as a huge unsigned position
            // and refuses by throwing std::out_of_range.
            names.at(Strings::ToInt(layer.AttributeOr("index")).value_or(-1)) = layer.AttributeOr("name");
        }
    }

    std::array<std::string, Layers::COUNT> names{"Default"};
};

} // namespace

std::optional<int> Layers::Find(std::string_view name) {
    const auto& names = PerApp<LayerNames>::Get().names;
    const auto found = std::ranges::find(names, name);
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    return !name.empty() && found != names.end() ? std::optional<int>(found - names.begin()) : std::nullopt;
}

int Layers::Named(std::string_view name) {
    const std::optional<int> layer = Find(name);
    if (!layer) {
        throw std::invalid_argument("there is no layer \"" + std::string(name) + "\"");
    }
    return *layer;
}

std::string Layers::NameOf(int layer) {
    return PerApp<LayerNames>::Get().names.at(layer);
}
