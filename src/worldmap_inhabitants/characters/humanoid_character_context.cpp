/*
 * Turns the sparkles of the walk state along with the character, and can swap its puppets for new
 * copies of their templates. A rebuild ends in SetOrientation, so the heading is applied again to
 * the new puppets.
 */
#include "worldmap_inhabitants/characters/humanoid_character_context.h"

#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/fields.h"
#include "worldmap/entities/walking/puppet_animation.h"
#include "worldmap_inhabitants/characters/states/character_walk_states.h"

namespace {

constexpr float FACING_SIDEWAYS = 90.0f;

} // namespace

void HumanoidCharacterContext::Describe(Fields& fields) {
    DynamicEntityContext::Describe(fields);
    fields.Add("m_PuppetTemplates", m_PuppetTemplates);
}

void HumanoidCharacterContext::SetOrientation(float angle) {
    DynamicEntityContext::SetOrientation(angle);
    auto* walk = dynamic_cast<CharacterWalkState*>(GetState(eDynamicEntityStateId::WALK_STATE));
    ParticleEmitter* sparkles = walk != nullptr ? walk->ParticleSystem() : nullptr;
    if (sparkles == nullptr) {
        return;
    }
    // The sparkles trail behind the character.
    const PuppetAnimation* puppet = CurrentPuppetAnimation();
    // A reversable puppet is mirrored past 90 degrees either way: at -135 the sparkles turn to 90,
    // at -45 to -90. A puppet that is not reversable keeps -90 at any angle.
    const bool isMirrored = std::abs(angle) > FACING_SIDEWAYS && puppet != nullptr && puppet->IsReversable();
    sparkles->GetTransform().SetLocalEulerAngles({0.0f, isMirrored ? FACING_SIDEWAYS : -FACING_SIDEWAYS, 0.0f});
}

void HumanoidCharacterContext::RebuildAnimations() {
    std::vector<Ref<PuppetAnimation>> oldPuppets = m_PuppetAnimations;
    SceneObject* parent = nullptr;
    for (const Ref<PuppetAnimation>& puppet : oldPuppets) {
        if (parent == nullptr) {
            parent = puppet->Owner().Parent();
        }
        // The old puppets leave the parent before the copies arrive, so the two sets never hang
        // under it together.
        puppet->Owner().SetParent(nullptr);
    }
    std::vector<Ref<PuppetAnimation>> newPuppets;
    for (const Ref<SceneObject>& puppetTemplate : m_PuppetTemplates) {
        SceneObject& copy = Instantiate(*puppetTemplate, parent);
        // The template's exact name is needed: the headings below are carried over by matching it,
        // and a copy without a namesake among the old puppets gets none.
        copy.SetName(puppetTemplate->Name());
        copy.GetTransform().SetLocalScale(Vector3(1.0f));
        copy.GetTransform().SetLocalPosition(Vector3(0.0f));
        auto& puppet = copy.GetOrAddComponent<PuppetAnimation>();
        for (const Ref<PuppetAnimation>& old : oldPuppets) {
            if (old->Owner().Name() == copy.Name()) {
                for (const PuppetAnimation::AngleSegment& segment : old->Angles()) {
                    puppet.AddNewAngle(segment.m_MinAngle, segment.m_MaxAngle);
                }
            }
        }
        newPuppets.emplace_back(&puppet);
    }
    for (auto old = oldPuppets.rbegin(); old != oldPuppets.rend(); ++old) {
        DestroyNow(&(*old)->Owner());
    }
    m_PuppetAnimations = std::move(newPuppets);
    // The current puppet was among those just destroyed, so it is cleared before the heading is
    // applied to the new set.
    SetCurrentPuppetAnimation(nullptr);
    SetOrientation(CurrentAngle());
}
