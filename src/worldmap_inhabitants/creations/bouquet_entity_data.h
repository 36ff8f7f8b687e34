#pragma once

#include "worldmap/entities/entity_data.h"

class MiniMapBalloon;

/// One balloon of a saved bouquet.
class BalloonData {
public:
    explicit BalloonData(std::string balloonId) : m_BalloonId(std::move(balloonId)) {}

    [[nodiscard]] const std::string& BalloonId() const { return m_BalloonId; }

private:
    std::string m_BalloonId;
};

class BalloonBouquetData {
public:
    explicit BalloonBouquetData(std::vector<BalloonData> balloons) : m_BalloonDatas(std::move(balloons)) {}

    [[nodiscard]] const std::vector<BalloonData>& BalloonDatas() const { return m_BalloonDatas; }

private:
    std::vector<BalloonData> m_BalloonDatas;
};

/// The balloons of one bouquet place on the map, at most three.
class BalloonBouquetEntityData : public EntityData {
public:
    static constexpr const char* BALLOON_ITEM_ID_KEY = "BalloonItemId_";
    static constexpr int MAX_BALLOONS = 3;

    [[nodiscard]] const std::vector<BalloonData>& BalloonDatas() const { return m_BalloonDatas; }
    /// Keeps the ids of the balloons that show one, in order.
    virtual void Save(const std::vector<Ref<MiniMapBalloon>>& miniMapBalloons);

    void SaveAttributes(LooseTable& attributes) const override;
    void LoadAttributes(const LooseTable& attributes) override;

private:
    std::vector<BalloonData> m_BalloonDatas;
};

/// The flowers of one bouquet place on the map, in the order of the basket's places.
class FlowerBouquetEntityData : public EntityData {
public:
    static constexpr const char* ENTITY_FLOWERS_IDS_KEY = "FlowersIds";

    [[nodiscard]] const std::vector<std::string>& FlowersIds() const { return m_FlowersIds; }
    void SetFlowersIds(const std::vector<std::string>& ids) { m_FlowersIds = ids; }

    void SaveAttributes(LooseTable& attributes) const override;
    void LoadAttributes(const LooseTable& attributes) override;

private:
    std::vector<std::string> m_FlowersIds;
};
