#pragma once

#include "worldmap/entities/entity.h"
#include "worldmap_inhabitants/creations/bouquet_entity_data.h"

class TextRenderer;

/// The flowers of a flower entity, saved as a bouquet's are.
class FlowerEntityData : public FlowerBouquetEntityData {};

/// A flower entity that spells out its flowers, one text each; it shows only while it has some.
class FlowerEntity : public Entity {
public:
    [[nodiscard]] const std::vector<std::string>& FlowersIds() const { return m_FlowersIds; }

    void Save() override;
    void Load() override;
    virtual void Init(const std::vector<std::string>& flowersIds);
    virtual void UpdateFlowersVisual();

    void Describe(Fields& fields) override;

protected:
    void LoadFromEntityData(const EntityData* entityData) override;

private:
    std::vector<std::string> m_FlowersIds;
    std::vector<Ref<TextRenderer>> m_Text;
};

/// The same spelled-out flowers on an object of their own.
class FlowerBouquet : public Component {
public:
    [[nodiscard]] const std::vector<std::string>& FlowersIDs() const { return m_FlowersIds; }

    virtual void Init(const std::vector<std::string>& flowersIds);
    virtual void UpdateFlowersUI();

    void Describe(Fields& fields) override;

private:
    std::vector<std::string> m_FlowersIds;
    std::vector<Ref<TextRenderer>> m_Text;
};
