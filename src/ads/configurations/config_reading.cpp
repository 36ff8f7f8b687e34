/*
 * Reads lists of texts out of a loosely typed table, treating a missing key and a value of another
 * kind alike.
 */
#include "ads/configurations/config_reading.h"

#include "engine/base/strings.h"

namespace Orvik::Advertisements::Configurations {

std::vector<std::string> ReadTexts(TableView values, std::string_view key, std::vector<std::string> defaultValue,
                                   bool upperCase) {
    const Boxed* value = values.Find(key);
    const ListPtr list = value ? value->List() : nullptr;
    // Only a missing list brings the default; a list that is empty, or holds no text, gives an
    // empty result.
    if (!list) {
        return defaultValue;
    }
    std::vector<std::string> texts;
    for (const Boxed& item : *list) {
        if (const std::string* text = item.TryAs<std::string>()) {
            texts.push_back(upperCase ? Strings::ToUpper(*text) : *text);
        }
    }
    return texts;
}

// An empty list counts too.
bool HasList(TableView values, std::string_view key) {
    const Boxed* value = values.Find(key);
    return value && value->List();
}

} // namespace Orvik::Advertisements::Configurations
