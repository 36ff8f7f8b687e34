#pragma once

#include "engine/scene/component.h"

class BalloonData;
class OrvikSprite;

/// One balloon of a bouquet, on the map or in the balloon activity.
class MiniMapBalloon : public Component {
public:
    [[nodiscard]] const std::string& BalloonId() const { return m_BalloonId; }
    void SetBalloonId(std::string id) { m_BalloonId = std::move(id); }

    /// Shows the design of the stored id.
    void Init() { Init(m_BalloonId); }
    /// An empty id hides the balloon.
    void Init(const std::string& balloonId);

    void Describe(Fields& fields) override;

private:
    Ref<OrvikSprite> m_BalloonSprite;
    Ref<OrvikSprite> m_Cord;
    std::string m_BalloonId;
};

/// The balloons of a bouquet, in the order of its places.
class BalloonBouquet : public Component {
public:
    static constexpr const char* DEFAULT_BALLON_ID = "TDW";

    [[nodiscard]] const std::vector<Ref<MiniMapBalloon>>& MiniMapBalloons() const { return m_MiniMapBalloons; }

    virtual void Init(const std::vector<BalloonData>& balloonDatas);
    virtual void Init(const std::vector<Ref<MiniMapBalloon>>& miniMapBalloons);

    void Describe(Fields& fields) override;

private:
    std::vector<Ref<MiniMapBalloon>> m_MiniMapBalloons;
};
