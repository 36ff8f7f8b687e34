/*
 * Adds the scene music to the fields the base settings describe.
 */
#include "network/cross_promo/cross_promo_settings.h"

#include "engine/scene/fields.h"

void CrossPromoSettings::Describe(Fields& fields) {
    ModuleSettings::Describe(fields);
    fields.Add("m_CrossPromoSceneMusic", m_CrossPromoSceneMusic);
}
