#pragma once

#include "engine/math/color.h"
#include "engine/math/vectors.h"
#include "worldmap/entities/entity_data.h"

#include <array>
#include <optional>
#include <vector>

/// A treat put on the cake while decorating, as it lies on the cake's decorative anchor.
struct CakeTreat {
    std::string itemId;
    Vector3 localPosition;
    float angle = 0.0f;
    Vector3 localScale{1.0f, 1.0f, 1.0f};

    bool operator==(const CakeTreat&) const = default;
};

/// The saved cake of one cake place on the map. A record that was never written counts as eaten, so the map shows
/// nothing for it.
class CakeEntityData : public EntityData {
public:
    static constexpr int NB_CANDLES_ON_CAKE = 3;
    static constexpr const char* CAKE_TYPE_KEY = "CakeType";
    static constexpr const char* ICING_COLORS_KEY = "CakeIcingColors";
    static constexpr const char* SPRINKLES_KEY = "CakeSprinkles";
    static constexpr const char* CANDLE_KEY_PREFIX = "CakeCandle_";
    static constexpr const char* EATED_KEY_PREFIX = "Eated";
    /// A list of tables, one a treat; records written before treats were kept have none.
    static constexpr const char* TREATS_KEY = "CakeTreats";
    /// The colour of the batter the cake was baked from, as red, green and blue; records written before the colour was
    /// kept have none, and their cakes show as baked plain.
    static constexpr const char* COLOR_RED_KEY = "CakeColorRed";
    static constexpr const char* COLOR_GREEN_KEY = "CakeColorGreen";
    static constexpr const char* COLOR_BLUE_KEY = "CakeColorBlue";

    [[nodiscard]] const std::string& CakeType() const { return m_CakeType; }
    void SetCakeType(std::string cakeType) { m_CakeType = std::move(cakeType); }
    /// None until set.
    [[nodiscard]] const std::optional<std::vector<std::string>>& IcingColors() const { return m_IcingColors; }
    void SetIcingColors(std::vector<std::string> colors) { m_IcingColors = std::move(colors); }
    [[nodiscard]] const std::optional<std::vector<std::string>>& Sprinkles() const { return m_Sprinkles; }
    void SetSprinkles(std::vector<std::string> sprinkles) { m_Sprinkles = std::move(sprinkles); }
    [[nodiscard]] bool Eated() const { return m_Eated; }
    void SetEated(bool isEaten) { m_Eated = isEaten; }
    /// The first three candle anchors, from 0; none where no candle was recorded.
    [[nodiscard]] const std::optional<std::string>& Candle(int index) const { return m_Candles.at(index); }
    void SetCandle(int index, std::optional<std::string> candleId) { m_Candles.at(index) = std::move(candleId); }
    [[nodiscard]] const std::vector<CakeTreat>& Treats() const { return m_Treats; }
    void SetTreats(std::vector<CakeTreat> treats) { m_Treats = std::move(treats); }
    [[nodiscard]] const std::optional<Color>& CakeColor() const { return m_Color; }
    void SetCakeColor(std::optional<Color> color) { m_Color = color; }

    void SaveAttributes(LooseTable& attributes) const override;
    void LoadAttributes(const LooseTable& attributes) override;

    /// Each id followed by ",", and back; empty pieces are dropped.
    static std::string JoinIds(const std::optional<std::vector<std::string>>& ids);
    static std::vector<std::string> SplitIds(std::string_view text);

private:
    void LoadColor(const LooseTable& attributes);

    std::string m_CakeType;
    std::optional<std::vector<std::string>> m_IcingColors;
    std::optional<std::vector<std::string>> m_Sprinkles;
    bool m_Eated = true;
    std::array<std::optional<std::string>, NB_CANDLES_ON_CAKE> m_Candles;
    std::vector<CakeTreat> m_Treats;
    std::optional<Color> m_Color;
};
