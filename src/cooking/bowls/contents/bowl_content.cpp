/*
 * Describes the settings that contents have in common and lets go of the transfer anchor before
 * the base class's teardown.
 */
#include "cooking/bowls/contents/bowl_content.h"

#include "engine/scene/fields.h"

void BowlContent::Describe(Fields& fields) {
    SubjectObserver::Describe(fields);
    fields.Add("m_TransferAnchor", m_TransferAnchor);
    fields.Add("m_RatioMultiplier", m_RatioMultiplier);
}

void BowlContent::OnDestroy() {
    m_TransferAnchor = nullptr;
    SubjectObserver::OnDestroy();
}
