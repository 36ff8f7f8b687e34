#pragma once

#include "engine/scene/component.h"

namespace WorldMap::Entities {
class ProgressionMeterEntity;
}

/// The map's heart meters, found by the character whose wishes fill them.
class MeterEntitiesManager : public Component {
public:
    static constexpr const char* ANY_CHARACTER_ID = "Any";

    /// The manager of the open map; a new, empty one when there is none.
    static MeterEntitiesManager& Instance();

    void Describe(Fields& fields) override;

    /// The first meter, in list order, of exactly that character id; null when none matches.
    [[nodiscard]] WorldMap::Entities::ProgressionMeterEntity*
    GetProgressionMeterEntity(std::string_view characterId) const;
    [[nodiscard]] const std::vector<Ref<WorldMap::Entities::ProgressionMeterEntity>>& ProgressionMeterEntities() const {
        return m_ProgressionMeterEntities;
    }

protected:
    void OnCreate() override;

private:
    std::vector<Ref<WorldMap::Entities::ProgressionMeterEntity>> m_ProgressionMeterEntities;
};
