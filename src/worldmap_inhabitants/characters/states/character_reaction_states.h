#pragma once

#include "worldmap/entities/walking/dynamic_entity_states.h"

/// The heroine's jump for joy at the start of the tutorial.
class CharacterIntroJoyfulReactionState : public DynamicEntityState {
public:
    static constexpr const char* JOYFULL_REACTION_ANIMATION_NAME = "JoyfullReaction2";

    [[nodiscard]] bool CanShowWishBubble() const override { return false; }
    [[nodiscard]] bool IsEntityTouchable() const override { return false; }
    void OnBegin() override;
    void UpdateState() override;
    void OnEnd() override;

    void PlayJoyfullReactionAnimation(bool forceFrontOrientation);

private:
    bool m_IsPlayingJoyfullAnimation = false;
};

/// A character's joy at a new reward. It ends with no next state: the sequence that sent it there sets one.
class CharacterJoyfullReactionState : public DynamicEntityState {
public:
    static constexpr const char* JOYFULL_REACTION_ANIMATION_NAME = "JoyfullReaction";

    [[nodiscard]] bool CanShowWishBubble() const override { return false; }
    [[nodiscard]] bool IsEntityTouchable() const override { return false; }
    void OnBegin() override;
    void UpdateState() override;

    virtual void PlayJoyfullReactionAnimation(bool forceFrontOrientation);

private:
    bool m_IsPlayingJoyfullAnimation = false;
};
