/*
 * Turns a saved cake into a loose table of attributes and back. Saving and loading use the same
 * keys and both let the base class go first, while small helpers handle treats, id lists and
 * colour. Loading is lenient: a missing key leaves its field as it was, except for the colour,
 * which is cleared unless all its channels are good.
 */
#include "steps_finishing/cake/cake_entity_data.h"

#include "core/text/invariant.h"
#include "core/values/boxed_convert.h"
#include "core/values/loose_table.h"
#include "engine/base/strings.h"

namespace {

// Saved records hold these names, so changing one makes older treats lose that value, or the whole
// treat if it is the id.
constexpr const char* TREAT_ID_KEY = "ItemId";
constexpr const char* TREAT_ANGLE_KEY = "Angle";
constexpr std::array<const char*, 3> TREAT_POSITION_KEYS = {"X", "Y", "Z"};
constexpr std::array<const char*, 3> TREAT_SCALE_KEYS = {"ScaleX", "ScaleY", "ScaleZ"};

// Candles count from 0 in the code and from 1 in the keys: index 0 is CakeCandle_1.
std::string CandleKey(int index) {
    return CakeEntityData::CANDLE_KEY_PREFIX + std::to_string(index + 1);
}

/// A number as saved, or as text; anything else keeps the fallback.
float ToFloat(const LooseTable& table, std::string_view key, float fallback) {
    if (!table.Contains(key)) {
        return fallback;
    }
    const Boxed value = table.Get(key);
    // Both forms occur: treats are written as numbers and the colour as text, so the number 0.5
    // and the text "0.5" must read alike.
    if (value.IsNumber()) {
        return static_cast<float>(value.Number());
    }
    return Invariant::TryParseFloat(value.ToString()).value_or(fallback);
}

Boxed SaveTreat(const CakeTreat& treat) {
    LooseTable table;
    table.Set(TREAT_ID_KEY, treat.itemId);
    for (int axis = 0; axis < Vector3::length(); ++axis) {
        table.Set(TREAT_POSITION_KEYS.at(axis), static_cast<double>(treat.localPosition[axis]));
        table.Set(TREAT_SCALE_KEYS.at(axis), static_cast<double>(treat.localScale[axis]));
    }
    table.Set(TREAT_ANGLE_KEY, static_cast<double>(treat.angle));
    return Boxed(std::move(table));
}

// Only the id is required. A missing position or angle becomes 0 and a missing scale 1, so the
// treat still shows at its plain size.
std::optional<CakeTreat> LoadTreat(const Boxed& value) {
    const TablePtr table = value.Table();
    const std::string itemId =
        table != nullptr && table->Contains(TREAT_ID_KEY) ? table->Get(TREAT_ID_KEY).ToString() : std::string();
    if (itemId.empty()) {
        return std::nullopt;
    }
    CakeTreat treat{.itemId = itemId};
    for (int axis = 0; axis < Vector3::length(); ++axis) {
        treat.localPosition[axis] = ToFloat(*table, TREAT_POSITION_KEYS.at(axis), 0.0f);
        treat.localScale[axis] = ToFloat(*table, TREAT_SCALE_KEYS.at(axis), 1.0f);
    }
    treat.angle = ToFloat(*table, TREAT_ANGLE_KEY, 0.0f);
    return treat;
}

} // namespace

void CakeEntityData::SaveAttributes(LooseTable& attributes) const {
    EntityData::SaveAttributes(attributes);
    attributes.Set(CAKE_TYPE_KEY, m_CakeType);
    // A list never set and an empty one are both written as empty text, and both come back as an
    // empty list.
    attributes.Set(ICING_COLORS_KEY, JoinIds(m_IcingColors));
    attributes.Set(SPRINKLES_KEY, JoinIds(m_Sprinkles));
    for (int index = 0; index < NB_CANDLES_ON_CAKE; ++index) {
        // An empty place is written as null rather than left out, because loading clears a candle
        // only when its key is there.
        attributes.Set(CandleKey(index), m_Candles.at(index) ? Boxed(*m_Candles.at(index)) : Boxed());
    }
    // The key holds the record's own ID, so the flag is found again only if ID() gives the same
    // value on loading.
    attributes.Set(EATED_KEY_PREFIX + ID(), m_Eated);
    LooseList treats;
    for (const CakeTreat& treat : m_Treats) {
        treats.push_back(SaveTreat(treat));
    }
    attributes.Set(TREATS_KEY, Boxed(std::move(treats)));
    // The three channels are written together or not at all, as LoadColor needs them all.
    if (m_Color) {
        attributes.Set(COLOR_RED_KEY, Invariant::ToString(m_Color->r));
        attributes.Set(COLOR_GREEN_KEY, Invariant::ToString(m_Color->g));
        attributes.Set(COLOR_BLUE_KEY, Invariant::ToString(m_Color->b));
    }
}

void CakeEntityData::LoadAttributes(const LooseTable& attributes) {
    EntityData::LoadAttributes(attributes);
    if (attributes.Contains(CAKE_TYPE_KEY)) {
        const Boxed type = attributes.Get(CAKE_TYPE_KEY);
        const auto* text = type.TryAs<std::string>();
        // A value that is not text counts as no type, and Cake::Load then rebuilds nothing.
        m_CakeType = text != nullptr ? *text : std::string();
    }
    if (attributes.Contains(ICING_COLORS_KEY)) {
        m_IcingColors = SplitIds(attributes.Get(ICING_COLORS_KEY).ToString());
    }
    if (attributes.Contains(SPRINKLES_KEY)) {
        m_Sprinkles = SplitIds(attributes.Get(SPRINKLES_KEY).ToString());
    }
    for (int index = 0; index < NB_CANDLES_ON_CAKE; ++index) {
        if (attributes.Contains(CandleKey(index))) {
            const Boxed candle = attributes.Get(CandleKey(index));
            m_Candles.at(index) = candle.IsNull() ? std::nullopt : std::optional(candle.ToString());
        }
    }
    if (const std::string key = EATED_KEY_PREFIX + ID(); attributes.Contains(key)) {
        // An unreadable flag means not eaten, while a missing one leaves the field alone, which is
        // true in a fresh record.
        m_Eated = BoxedConvert::TryTo<bool>(attributes.Get(key)).value_or(false);
    }
    LoadColor(attributes);
    if (attributes.Contains(TREATS_KEY)) {
        // A damaged entry loses that treat only.
        m_Treats.clear();
        const ListPtr treats = attributes.Get(TREATS_KEY).List();
        for (const Boxed& value : treats != nullptr ? *treats : LooseList()) {
            if (std::optional<CakeTreat> treat = LoadTreat(value)) {
                m_Treats.push_back(std::move(*treat));
            }
        }
    }
}

void CakeEntityData::LoadColor(const LooseTable& attributes) {
    const std::array<std::pair<const char*, float Color::*>, 3> channels = {
        {{COLOR_RED_KEY, &Color::r}, {COLOR_GREEN_KEY, &Color::g}, {COLOR_BLUE_KEY, &Color::b}}};
    Color color;
    for (const auto& [key, channel] : channels) {
        // The fallback lies outside 0 to 1 on purpose, so a missing or unreadable channel fails
        // the same test as a wrong one: 0.5, 0.2 and 1.2 give no colour at all.
        const float value = ToFloat(attributes, key, -1.0f);
        // A channel missing or out of range leaves the cake plain rather than oddly coloured.
        if (value < 0.0f || value > 1.0f) {
            m_Color = std::nullopt;
            return;
        }
        color.*channel = value;
    }
    m_Color = color;
}

// An id must not contain a comma, or it would come back as two.
std::string CakeEntityData::JoinIds(const std::optional<std::vector<std::string>>& ids) {
    std::string text;
    for (const std::string& id : ids.value_or(std::vector<std::string>())) {
        text += id + ",";
    }
    return text;
}

std::vector<std::string> CakeEntityData::SplitIds(std::string_view text) {
    std::vector<std::string> ids;
    // The closing comma leaves an empty last piece, which is dropped: "a,b," gives a and b.
    for (const std::string& piece : Strings::Split(text, ',')) {
        if (!piece.empty()) {
            ids.emplace_back(piece);
        }
    }
    return ids;
}
