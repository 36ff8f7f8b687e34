/*
 * Builds a wished item from given values or from a loose table, and writes it back in the same
 * form.
 */
#include "goals/requests/request_item.h"

#include "core/extensions/hashtable_extensions.h"
#include "core/text/invariant.h"

using HashtableExtensions::GetValue;

// The fields not given here keep their defaults: no template, a position of -1 and no tick.
RequestItem::RequestItem(std::string type, std::string value)
    : m_RequestType(std::move(type)), m_RequestValue(std::move(value)) {}

RequestItem::RequestItem(std::string type, std::string value, std::string itemPath, bool usesTemplate,
                         int positionIndex, std::string categoryType)
    : m_RequestType(std::move(type)),
      m_RequestValue(std::move(value)),
      m_ItemPath(std::move(itemPath)),
      m_UsesTemplate(usesTemplate),
      m_PositionIndex(positionIndex),
      m_CategoryType(std::move(categoryType)) {}

void RequestItem::RetrieveTable(LooseTable& table) const {
    // The flags and the position are stored as text, which the typed GetValue calls turn back when
    // loading.
    table.Set(m_RequestValue, MakeTable({{"IsAccomplished", Invariant::ToString(m_IsAccomplished)},
                                         {"RequestType", m_RequestType},
                                         {"RequestValue", m_RequestValue},
                                         {"ItemPath", m_ItemPath},
                                         {"PositionIndex", Invariant::ToString(m_PositionIndex)},
                                         {"UsesPrefab", Invariant::ToString(m_UsesTemplate)}}));
}

void RequestItem::BuildInstanceFromTable(const LooseTable& saved) {
    m_IsAccomplished = GetValue<bool>(saved, "IsAccomplished");
    m_RequestType = GetValue<std::string>(saved, "RequestType");
    m_RequestValue = GetValue<std::string>(saved, "RequestValue");
    m_ItemPath = GetValue<std::string>(saved, "ItemPath");
    // The member still holds its default of -1 here, and that serves as the fallback for a table
    // without a position.
    m_PositionIndex = GetValue<int>(saved, "PositionIndex", m_PositionIndex);
    // The saved key differs from the member's name; it has to stay equal to the one in
    // RetrieveTable, or the flag would not survive a save and load.
    m_UsesTemplate = GetValue<bool>(saved, "UsesPrefab");
}
