#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A set of layers. Content writes it as names joined by commas, "Everything" or "Nothing"; "-Name" takes one out.
struct LayerMask {
    static constexpr LayerMask Everything() { return {~0U}; }
    static constexpr LayerMask Only(int layer) { return {1U << static_cast<unsigned>(layer)}; }

    [[nodiscard]] constexpr bool Has(int layer) const { return (bits & Only(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    uint32_t bits = 0;
};

/// The names of the layers, from the resource "XML/Layers".
namespace Layers {

inline constexpr int COUNT = 32;

[[nodiscard]] std::optional<int> Find(std::string_view name);
/// Throws for an unknown name.
[[nodiscard]] int Named(std::string_view name);
[[nodiscard]] std::string NameOf(int layer);

} // namespace Layers
