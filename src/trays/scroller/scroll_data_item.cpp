/*
 * Orders entries by object name, switches an entry's highlight marker and registers the entry's
 * fields by name.
 */
#include "trays/scroller/scroll_data_item.h"

#include "core/logging/deorvik.h"
#include "engine/base/unicode_text.h"
#include "engine/scene/fields.h"

void ScrollDataItem::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_ToBeDisplayed", m_ToBeDisplayed);
    fields.Add("m_ItemCollider", m_ItemCollider);
    fields.Add("m_SFXTouchBegin", m_SFXTouchBegin);
    fields.Add("m_SFXTouchEnded", m_SFXTouchEnded);
    fields.Add("m_SFXTap", m_SFXTap);
    fields.Add("m_Alignment", m_Alignment);
    fields.Add("m_AlignmentPadding", m_AlignmentPadding);
    fields.Add("m_ItemId", m_ItemId);
    fields.Add("m_HighlightItem", m_HighlightItem);
    fields.Add("m_ShowInTray", m_ShowInTray);
}

int ScrollDataItem::CompareTo(const Object* other) const {
    // Null and objects of another type compare as equal, the latter with a warning.
    if (other == nullptr) {
        return 0;
    }
    const auto* item = dynamic_cast<const ScrollDataItem*>(other);
    if (item == nullptr) {
        Deorvik::LogWarning("CompareTo: Object is not an ScrollDataItem");
        return 0;
    }
    return UnicodeText::Compare(Owner().Name(), item->Owner().Name());
}

void ScrollDataItem::HighlightItem(bool enable) {
    // Remembered even when the entry has no marker object, so ItemIsHighlighted still answers for
    // it.
    m_ItemIsHighlighted = enable;
    if (m_HighlightItem) {
        m_HighlightItem->SetActive(enable);
    }
}
