/*
 * Looks up, matches, compares and prints the entries of a table. Exact names and patterns share
 * one list, and lookups walk it from the front, so the first match wins. IsDifferent is the test
 * by which an entry counts as a change to upload.
 */
#include "persistence/cloud/table_key.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/text/invariant.h"
#include "engine/base/enum_names.h"
#include "engine/scene/fields.h"

// Value and Undeclared are not described, so they have to be filled in by code.
void TableKey::KeyValue::Describe(Fields& fields) {
    fields.Add("KeyName", KeyName, Required);
    fields.Add("Type", Type);
    fields.Add("IsEncrypted", IsEncrypted);
    fields.Add("ForceSend", ForceSend);
    fields.Add("CancelRead", CancelRead);
    fields.Add("IsWildcard", IsWildcard);
}

std::optional<TableKey::KeyValue::eType> TableKey::KeyValue::ParsedType() const {
    return ParseEnum<eType>(Type);
}

bool TableKey::KeyValue::IsDifferent(const std::optional<std::string>& value) const {
    // Values are compared as text: "1" and "1.0" differ, and so do no value and an empty one.
    return ForceSend || Undeclared || Value != value;
}

std::string TableKey::KeyValue::ToString() const {
    return fmt::format(R"("{}", "{}", "{}", IsEncrypted "{}")", KeyName, Type, Value.value_or(""),
                       Invariant::ToString(IsEncrypted));
}

bool TableKey::IsWildcard(std::string_view keyName) {
    return keyName.find(WILDCARD_CHARACTER) != std::string_view::npos;
}

bool TableKey::IsKeyWildcardValid(std::string_view wildcard, std::string_view keyName) {
    // A pattern with the star inside, such as "Ca*ke", matches nothing, and "*" alone matches
    // every key. "*Cake*" does not match "MyCakeBox", which neither begins nor ends with "Cake".
    std::string core(wildcard);
    std::erase(core, WILDCARD_CHARACTER);
    return (wildcard.ends_with(WILDCARD_CHARACTER) && keyName.starts_with(core)) ||
           (wildcard.starts_with(WILDCARD_CHARACTER) && keyName.ends_with(core));
}

void TableKey::Describe(Fields& fields) {
    fields.Add("TableName", TableName, Required);
    fields.Add("SaveKeys", SaveKeys);
}

// Casting const away is sound here, as this overload is called on a table that is not const. The
// pointer holds until SaveKeys changes.
TableKey::KeyValue* TableKey::GetKeyValue(std::string_view keyName) {
    return const_cast<KeyValue*>(std::as_const(*this).GetKeyValue(keyName));
}

const TableKey::KeyValue* TableKey::GetKeyValue(std::string_view keyName) const {
    const auto entry = std::ranges::find(SaveKeys, keyName, &KeyValue::KeyName);
    return entry != SaveKeys.end() ? &*entry : nullptr;
}

const TableKey::KeyValue* TableKey::GetWildcardKeyValue(std::string_view keyName) const {
    // The entry's IsWildcard flag must be set; a star in the name is not enough.
    const auto entry = std::ranges::find_if(
        SaveKeys, [&](const KeyValue& each) { return each.IsWildcard && IsKeyWildcardValid(each.KeyName, keyName); });
    return entry != SaveKeys.end() ? &*entry : nullptr;
}

void TableKey::RemoveKey(std::string_view keyName) {
    // The name is copied because the view may point into the very entry being removed, whose text
    // changes as the list closes up.
    std::erase_if(SaveKeys, [name = std::string(keyName)](const KeyValue& entry) { return entry.KeyName == name; });
}

std::string TableKey::ToString() const {
    std::string text = fmt::format("Table \"{}\"{}", TableName, SaveKeys.empty() ? "" : " Keys");
    for (const KeyValue& entry : SaveKeys) {
        text += ", " + entry.ToString();
    }
    return text;
}
