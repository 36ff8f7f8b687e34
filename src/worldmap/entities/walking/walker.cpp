/*
 * Turns a walker to the viewer and loads it when it starts, and gives its states their clips: a
 * configured idle, a looping wave while selected, and a skip in place of the walk.
 */
#include "worldmap/entities/walking/walker.h"

#include "engine/scene/fields.h"
#include "worldmap/entities/walking/dynamic_entity_context.h"

namespace {

constexpr std::string_view WAVE_CLIP = "WaveLoop";
constexpr std::string_view SKIP_CLIP = "WalkCycle2";
constexpr float SKIP_CLIP_SPEED = 1.33f;

} // namespace

void Walker::Describe(Fields& fields) {
    DynamicEntity::Describe(fields);
    fields.Add("m_FootStepColor", m_FootStepColor);
}

void Walker::OnStart() {
    DynamicEntity::OnStart();
    SetDirection(FACING_VIEWER);
    Load();
}

void WalkerIdleState::Describe(Fields& fields) {
    DynamicEntityIdleState::Describe(fields);
    // Stays "Idle" unless the scene names another clip; the base state gets it through
    // IdleAnimationName.
    fields.Add("m_IdleAnimation", m_IdleAnimation);
}

void WalkerSelectedState::OnBegin() {
    DynamicEntitySelectedState::OnBegin();
    m_CharacterContext->GetEntity().SetDirection(Entity::FACING_VIEWER);
    m_CharacterContext->PlayAnimation(WAVE_CLIP, true);
}

void WalkerSkipState::PlayWalkAnimation() {
    m_CharacterContext->SetSpeed(SKIP_CLIP, SKIP_CLIP_SPEED);
    m_CharacterContext->PlayAnimation(SKIP_CLIP, true);
}
