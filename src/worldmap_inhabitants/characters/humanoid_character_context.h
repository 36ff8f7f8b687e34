#pragma once

#include "worldmap/entities/walking/dynamic_entity_context.h"

/// A character's state machine. It turns the skipping sparkles to trail behind the character.
class HumanoidCharacterContext : public DynamicEntityContext {
public:
    void Describe(Fields& fields) override;
    void SetOrientation(float angle) override;

    /// Replaces the puppets by fresh copies of their templates, keeping their headings.
    virtual void RebuildAnimations();

private:
    std::vector<Ref<SceneObject>> m_PuppetTemplates;
};
