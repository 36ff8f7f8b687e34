/*
 * Holds the glass, straw, average colour and empty flag of a slush, together with the attribute
 * names under which they are stored.
 */
#pragma once

#include "engine/math/color.h"
#include "worldmap/entities/entity_data.h"

/// The saved slush of one slush place on the map. A record that was never written counts as drunk, so the map shows
/// nothing for it.
class SlushEntityData : public EntityData {
public:
    // These names are part of the saved data: after renaming one, values stored under the old name
    // are no longer found.
    static constexpr const char* ENTITY_GLASS_TYPE_KEY = "GlassType";
    static constexpr const char* ENTITY_COLOR_RED_KEY = "ColorRed";
    static constexpr const char* ENTITY_COLOR_GREEN_KEY = "ColorGreen";
    static constexpr const char* ENTITY_COLOR_BLUE_KEY = "ColorBlue";
    static constexpr const char* ENTITY_STRAW_TYPE_KEY = "StrawType";
    static constexpr const char* ENTITY_SLUSH_EMPTY_KEY = "Empty";

    [[nodiscard]] const std::string& GlassType() const { return m_GlassType; }
    void SetGlassType(std::string glassType) { m_GlassType = std::move(glassType); }
    [[nodiscard]] Color AverageColor() const { return m_AverageColor; }
    void SetAverageColor(const Color& color) { m_AverageColor = color; }
    [[nodiscard]] const std::string& StrawType() const { return m_StrawType; }
    void SetStrawType(std::string strawType) { m_StrawType = std::move(strawType); }
    [[nodiscard]] bool IsEmpty() const { return m_Empty; }
    void SetIsEmpty(bool isEmpty) { m_Empty = isEmpty; }

    void SaveAttributes(LooseTable& attributes) const override;
    void LoadAttributes(const LooseTable& attributes) override;

private:
    std::string m_GlassType;
    // Fully transparent until a colour is set or attributes are loaded; a load makes it opaque
    // even when the record holds no colour.
    Color m_AverageColor{0.0f, 0.0f, 0.0f, 0.0f};
    std::string m_StrawType;
    // Stays true through a load that finds no such key, which is how an unwritten record counts as
    // drunk.
    bool m_Empty = true;
};
