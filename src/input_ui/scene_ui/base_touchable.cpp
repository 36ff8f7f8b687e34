/*
 * Describes the control's fields and guards its active flag: a value that SetActive drops during
 * the override is not applied when the override ends.
 */
#include "input_ui/scene_ui/base_touchable.h"

#include "engine/scene/fields.h"

void BaseTouchable::Describe(Fields& fields) {
    Subject::Describe(fields);
    fields.Add("m_IsActive", m_IsActive);
    fields.Add("m_activeStateOverride", m_activeStateOverride);
    fields.Add("m_objKey", m_objKey);
    fields.Add("m_groupKey", m_groupKey);
}

void BaseTouchable::SetActive(bool isActive) {
    if (!m_activeStateOverride) {
        m_IsActive = isActive;
    }
}
