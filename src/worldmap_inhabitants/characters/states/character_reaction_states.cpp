/*
 * Plays a joy clip and ends the state when the clip stops. Both states start the clip in OnBegin
 * and poll it in UpdateState, with m_IsPlayingJoyfullAnimation making sure one play reports done
 * once. They differ in what follows: the intro names its next state at the start, the other clears
 * it at the end.
 */
#include "worldmap_inhabitants/characters/states/character_reaction_states.h"

#include "engine/animation/clip_player.h"
#include "worldmap/entities/walking/puppet_animation.h"

namespace {

constexpr float FACING_CAMERA = -90.0f;

// A character with no current puppet animation counts as stopped, so the state finishes at its
// next update instead of waiting for a clip that cannot end.
bool HasStopped(const DynamicEntityContext& context) {
    const PuppetAnimation* puppet = context.CurrentPuppetAnimation();
    return puppet == nullptr || !puppet->Animation().IsPlaying();
}

} // namespace

void CharacterIntroJoyfulReactionState::OnBegin() {
    DynamicEntityState::OnBegin();
    SetNextStateID(eDynamicEntityStateId::IDLE_DISABLED_STATE);
    PlayJoyfullReactionAnimation(true);
}

void CharacterIntroJoyfulReactionState::UpdateState() {
    DynamicEntityState::UpdateState();
    if (m_IsPlayingJoyfullAnimation && HasStopped(*m_CharacterContext)) {
        m_IsPlayingJoyfullAnimation = false;
        SetIsDone(true);
    }
}

void CharacterIntroJoyfulReactionState::OnEnd() {
    DynamicEntityState::OnEnd();
    // The state may be left before the clip stops; clearing the flag keeps a leftover play from
    // counting as finished later.
    m_IsPlayingJoyfullAnimation = false;
}

void CharacterIntroJoyfulReactionState::PlayJoyfullReactionAnimation(bool forceFrontOrientation) {
    if (forceFrontOrientation) {
        m_CharacterContext->SetOrientation(FACING_CAMERA);
    }
    m_CharacterContext->PlayAnimation(JOYFULL_REACTION_ANIMATION_NAME, true);
    m_IsPlayingJoyfullAnimation = true;
}

void CharacterJoyfullReactionState::OnBegin() {
    DynamicEntityState::OnBegin();
    PlayJoyfullReactionAnimation(true);
}

void CharacterJoyfullReactionState::UpdateState() {
    DynamicEntityState::UpdateState();
    if (m_IsPlayingJoyfullAnimation && HasStopped(*m_CharacterContext)) {
        m_IsPlayingJoyfullAnimation = false;
        // No next state: whoever sent the character here sets the next one.
        SetNextStateID({});
        SetIsDone(true);
    }
}

void CharacterJoyfullReactionState::PlayJoyfullReactionAnimation(bool forceFrontOrientation) {
    if (forceFrontOrientation) {
        m_CharacterContext->SetOrientation(FACING_CAMERA);
    }
    m_CharacterContext->PlayAnimation(JOYFULL_REACTION_ANIMATION_NAME, true);
    m_IsPlayingJoyfullAnimation = true;
}
