/*
 * Spells out lists of flower ids in text renderers and shows the owning object only when the list
 * given is not empty. The entity can take its ids from a saved record, while the component gets
 * them straight from the caller of Init.
 */
#include "worldmap_inhabitants/creations/flower_text_entities.h"

#include "engine/scene/fields.h"
#include "engine/text/text_renderer.h"
#include "persistence/records/data_manager.h"

namespace {

/// Id n goes into text n; ids past the last text are left out.
void WriteIds(const std::vector<std::string>& ids, const std::vector<Ref<TextRenderer>>& texts) {
    // The shorter list sets the end: three ids and two texts write the first two. An unset text is
    // skipped together with its id, which does not move on to the next text.
    for (size_t index = 0; index < ids.size() && index < texts.size(); ++index) {
        if (texts[index]) {
            texts[index]->SetText(ids[index]);
        }
    }
}

} // namespace

void FlowerEntity::Describe(Fields& fields) {
    Entity::Describe(fields);
    fields.Add("m_Text", m_Text);
}

void FlowerEntity::Save() {
    DataManager::Instance().SaveEntity<FlowerEntityData>(EntityID(), *this);
}

void FlowerEntity::Load() {
    LoadFromEntityData(DataManager::Instance().GetPersistentData<FlowerEntityData>(*this).get());
}

void FlowerEntity::LoadFromEntityData(const EntityData* entityData) {
    Entity::LoadFromEntityData(entityData);
    // A null record or one of another type fails the cast and leaves ids and visibility as they
    // were.
    if (const auto* record = dynamic_cast<const FlowerEntityData*>(entityData)) {
        Init(record->FlowersIds());
    }
}

void FlowerEntity::Init(const std::vector<std::string>& flowersIds) {
    if (!flowersIds.empty()) {
        m_FlowersIds = flowersIds;
        UpdateFlowersVisual();
    }
    Owner().SetActive(!flowersIds.empty());
}

void FlowerEntity::UpdateFlowersVisual() {
    WriteIds(m_FlowersIds, m_Text);
}

void FlowerBouquet::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Text", m_Text);
}

void FlowerBouquet::Init(const std::vector<std::string>& flowersIds) {
    if (!flowersIds.empty()) {
        m_FlowersIds = flowersIds;
        UpdateFlowersUI();
    }
    Owner().SetActive(!flowersIds.empty());
}

void FlowerBouquet::UpdateFlowersUI() {
    // WriteIds does not touch texts past the last id, so without this clearing a change from three
    // flowers to one would leave two old ids on show.
    for (const Ref<TextRenderer>& text : m_Text) {
        if (text) {
            text->SetText({});
        }
    }
    WriteIds(m_FlowersIds, m_Text);
}
