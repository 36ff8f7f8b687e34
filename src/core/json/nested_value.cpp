/*
 * Follows a dotted path through tables and lists and overwrites the value at its end. `Set`
 * resolves one segment with `FindPlace` and calls itself with the rest; at the last segment
 * `Replace` fits the new value to the old one. A path that leads nowhere is ignored silently,
 * while an unsupported kind or a failed conversion is logged.
 */
#include "core/json/nested_value.h"

#include "core/logging/deorvik.h"
#include "core/values/boxed_convert.h"
#include "engine/base/strings.h"

#include <re2/re2.h>

namespace NestedValue {
namespace {

constexpr std::string_view LOG_TAG = "JSONFile";
constexpr const char* LIST_ENTRY_PATTERN = R"(ArrayList[\[](\d+)[\]])";
constexpr const char* LIST_SUFFIX_PATTERN = R"((.*)[\[](\d+)[\]])";

/// The place that one segment names: a key, or a position of a list as in "name[2]".
Boxed* FindPlace(LooseTable& table, const std::string& segment) {
    // A key spelled `name[2]` in full wins over position 2 of `name`.
    if (table.contains(segment)) {
        return &table.at(segment);
    }
    std::string name;
    unsigned position = 0;
    if (!RE2::FullMatch(segment, LIST_SUFFIX_PATTERN, &name, &position)) {
        return nullptr;
    }
    const ListPtr list = table.Get(name).List();
    // The table still holds the list, so the pointer stays valid until the list is resized.
    return list && position < list->size() ? &(*list)[position] : nullptr;
}

void ReplaceList(Boxed& place, const Boxed& value) {
    const std::string* text = value.TryAs<std::string>();
    // `a,b` becomes a list of two. A value that is no text, or that contains a list entry such as
    // `ArrayList[0]`, leaves the list alone.
    if (text && !RE2::PartialMatch(*text, LIST_ENTRY_PATTERN)) {
        place = Boxed(Strings::Split(*text, ',')).ToLoose();
    }
}

Boxed ConvertToKindOf(const Boxed& model, const Boxed& value) {
    switch (model.GetKind()) {
    case Boxed::Kind::BOOL:
        return BoxedConvert::ToBool(value);
    case Boxed::Kind::INTEGER:
        return BoxedConvert::ToInt(value);
    case Boxed::Kind::REAL:
        return model.Is<float>() ? Boxed(BoxedConvert::ToFloat(value)) : Boxed(BoxedConvert::ToDouble(value));
    default:
        return BoxedConvert::ToText(value);
    }
}

void Replace(Boxed& place, const Boxed& value) {
    if (place.List()) {
        ReplaceList(place, value);
        return;
    }
    if (!place.IsNumber() && !place.Is<bool>() && !place.Is<std::string>()) {
        Deorvik::LogWarningFormat(
            LOG_TAG, "Type \"{0}\" is unsupported. Supported types: ArrayList, String, ValueType.", place.KindName());
        return;
    }
    try {
        // When the conversion throws, nothing has been assigned yet and the old value stays.
        place = ConvertToKindOf(place, value);
    } catch (const std::runtime_error& error) {
        Deorvik::LogWarningFormat(LOG_TAG, "Unable to convert \"{0}\" to \"{1}\". {2}", value.ToString(),
                                  place.KindName(), error.what());
    }
}

} // namespace

void Set(std::string_view keyPath, LooseTable& table, const Boxed& value) {
    const size_t point = keyPath.find('.');
    Boxed* place = keyPath.empty() ? nullptr : FindPlace(table, std::string(keyPath.substr(0, point)));
    // A null has no kind to convert to, so it is left as it is.
    if (!place || place->IsNull()) {
        return;
    }
    if (point == std::string_view::npos) {
        Replace(*place, value);
        return;
    }
    // A list in mid-path passes the rest on to each table in it: `shops.price` sets an existing
    // `price` in all of them, `shops[1].price` in one.
    const ListPtr children = place->List() ? place->List() : MakeList({*place});
    for (const Boxed& child : *children) {
        if (const TablePtr nested = child.Table()) {
            Set(keyPath.substr(point + 1), *nested, value);
        }
    }
}

} // namespace NestedValue
