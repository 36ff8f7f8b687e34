/*
 * Passes fill level and colour on to the slush mixture in a glass, which is looked up again on
 * each call, so that a glass with other content or none simply ignores them.
 */
#include "steps_finishing/slush/slush_bowl.h"

#include "cooking/bowls/contents/bowl_content_controller.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "steps_finishing/slush/slush_mixture.h"

void SlushBowl::Describe(Fields& fields) {
    GlassBowl::Describe(fields);
    fields.Add("m_Ratio", m_Ratio);
    fields.Add("m_FillingSpeed", m_FillingSpeed);
    fields.Add("m_SkipAverageTint", m_SkipAverageTint);
    fields.Add("m_Shadow", m_Shadow);
    // Fill is overloaded, so the cast picks the version that takes no argument.
    fields.AddMethod("Fill", this, static_cast<void (SlushBowl::*)()>(&SlushBowl::Fill));
}

SlushMixture* SlushBowl::Mixture() const {
    const BowlContentController* controller = GetBowlContentController();
    return controller != nullptr ? dynamic_cast<SlushMixture*>(controller->CurrentBowlContent()) : nullptr;
}

// Advances m_Ratio by the frame time: at the default speed of 0.1 per second, filling from 0 takes
// about ten seconds. A ratio given straight to the other overload is not stored here.
void SlushBowl::Fill() {
    if (m_Ratio >= 1.0f) {
        return;
    }
    m_Ratio += m_FillingSpeed * Time::Delta();
    Fill(m_Ratio);
}

void SlushBowl::Fill(float ratio) {
    if (SlushMixture* mixture = Mixture()) {
        mixture->SetMixtureRatio(ratio);
    }
}

void SlushBowl::SetColor(const Color& color) {
    if (SlushMixture* mixture = Mixture()) {
        mixture->SetNextColor(color);
    }
}

void SlushBowl::UpdateAverageTint() {
    if (m_SkipAverageTint) {
        return;
    }
    GlassBowl::UpdateAverageTint();
}

void SlushBowl::UpdateState(int stateIndex) {
    if (m_Shadow) {
        m_Shadow->SetActive(true);
    }
}
