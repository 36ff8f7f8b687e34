#include "steps_finishing/cake/cake_entity_data.h"

#include "core/text/invariant.h"
#include "engine/base/strings.h"

namespace {

std::string CandleKey(int index) {
    return CakeEntityData::CANDLE_KEY_PREFIX + std::to_string(index + 1);
}

/// As the saved value stands: a boolean, a number or its text.
bool ToBoolean(const Boxed& value) {
    if (const bool* flag = value.TryAs<bool>()) {
        return *flag;
    }
    if (value.IsNumber()) {
        return value.Number() != 0.0;
    }
    return Invariant::TryParseBool(value.ToString()).value_or(false);
}

} // namespace

void CakeEntityData::SaveAttributes(LooseTable& attributes) const {
    EntityData::SaveAttributes(attributes);
    attributes.Set(CAKE_TYPE_KEY, m_CakeType);
    attributes.Set(ICING_COLORS_KEY, JoinIds(m_IcingColors));
    attributes.Set(SPRINKLES_KEY, JoinIds(m_Sprinkles));
    for (int index = 0; index < NB_CANDLES_ON_CAKE; ++index) {
        attributes.Set(CandleKey(index), m_Candles.at(index) ? Boxed(*m_Candles.at(index)) : Boxed());
    }
    attributes.Set(EATED_KEY_PREFIX + ID(), m_Eated);
}

void CakeEntityData::LoadAttributes(const LooseTable& attributes) {
    EntityData::LoadAttributes(attributes);
    if (attributes.Contains(CAKE_TYPE_KEY)) {
        const Boxed type = attributes.Get(CAKE_TYPE_KEY);
        const auto* text = type.TryAs<std::string>();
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
        m_Eated = ToBoolean(attributes.Get(key));
    }
}

std::string CakeEntityData::JoinIds(const std::optional<std::vector<std::string>>& ids) {
    std::string text;
    for (const std::string& id : ids.value_or(std::vector<std::string>())) {
        text += id + ",";
    }
    return text;
}

std::vector<std::string> CakeEntityData::SplitIds(std::string_view text) {
    std::vector<std::string> ids;
    for (const std::string& piece : Strings::Split(text, ',')) {
        if (!piece.empty()) {
            ids.emplace_back(piece);
        }
    }
    return ids;
}
