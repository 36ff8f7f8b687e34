#pragma once

#include "core/values/loose_table.h"

#include <optional>
#include <string>
#include <string_view>

/// JSON text to and from loose values. Every number is read as a double.
namespace OrvikJson {

/// Null for malformed text; `lastDecodeSuccessful` tells that from a JSON null. Main thread only.
Boxed jsonDecode(std::string_view json);
/// Nothing when a value inside has no JSON form.
std::optional<std::string> jsonEncode(const Boxed& json, bool humanReadable = false,
                                      bool sortKeysAlphabetically = false);
/// Lays compact JSON out on indented lines.
std::string jsonFormat(std::string_view json);
/// False for anything but a table or a list.
bool serializeObjectOrArray(const Boxed& value, std::string& output, bool sortKeysAlphabetically);

bool lastDecodeSuccessful();
/// Where the last decode stopped, or -1 when it succeeded.
int getLastErrorIndex();
std::string getLastErrorSnippet();

} // namespace OrvikJson

namespace OrvikJsonExtensions {

bool isValidJson(std::string_view json);
/// Compact text of a table or a text-keyed map; nothing when a value inside has no JSON form.
std::optional<std::string> toJson(const Boxed& table, bool sortKeysAlphabetically = false);
/// Null unless the text is a JSON array.
ListPtr arrayListFromJson(std::string_view json);
/// Never null: an empty table unless the text is a JSON object.
TablePtr hashtableFromJson(std::string_view json);

} // namespace OrvikJsonExtensions
