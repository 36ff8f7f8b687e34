#pragma once

#include "cooking/ingredients/animations/ingredient_animation.h"
#include "engine/audio/audio_clip.h"

class SparkleManager;

/// A generic drop that throws a few timed bursts of powder, each with its sparkle and sound, once in its life.
class PowderAnimation : public GenericDropIngredientAnimation {
public:
    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override;
    void OnAddAnimationStarted() override;
    void OnAddAnimationEnded() override;

    virtual void DropPowder(float wait);

private:
    AudioClipPtr m_AddPowderSFX;
    float m_FirstDropTime = 0.0f;
    float m_TimeBetweenDrops = 0.0f;
    int m_NbOfDrops = 1;
    Ref<SparkleManager> m_Sparkles;
    float m_Timer = 0.0f;
    bool m_IsPouring = false;
    int m_CurrentDropIndex = 0;
};
