#pragma once

#include "worldmap/entities/entity.h"

class BalloonBouquet;
class FlowerBasketFlowerAnchor;
class OrvikSprite;
class VFXAnimator;

/// One of the map's balloon bouquet places: it shows the last bouquet made for it, and a new one comes in with a
/// twirl while its stand fades.
class BalloonBouquetEntity : public Entity {
public:
    static constexpr float STAND_FADE_DURATION = 1.0f;
    static constexpr float MAX_ALPHA = 1.0f;
    static constexpr float MIN_ALPHA = 0.0f;

    [[nodiscard]] BalloonBouquet* GetBalloonBouquet() const { return m_BalloonBouquet.Get(); }

    void Save() override;
    void Load() override;
    void HideStand();
    void SetStandAlpha(float alpha);
    void Show();

    void Describe(Fields& fields) override;

protected:
    void LoadFromEntityData(const EntityData* entityData) override;

private:
    Ref<BalloonBouquet> m_BalloonBouquet;
    Ref<VFXAnimator> m_VFXAnimator;
    Ref<OrvikSprite> m_StandSprite;
};

/// One flower of a bouquet on the map, which takes its place by the anchor of its kind.
class FlowerBouquetEntityFlower : public Component {
public:
    void SetFlower(const std::string& flowerId);
    void SetAnchor(const std::string& flowerId);
    void SetSprite(const std::string& spriteName);
    [[nodiscard]] FlowerBasketFlowerAnchor* GetAnchorById(const std::string& flowerId) const;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    std::vector<Ref<FlowerBasketFlowerAnchor>> m_FlowerAnchors;
    Ref<OrvikSprite> m_Sprite;
};

/// One of the map's flower bouquet places: it shows the flowers of the last basket made for it.
class FlowerBouquetEntity : public Entity {
public:
    static constexpr float DELAY_BEFORE_VFXANIMATION = 1.25f;

    [[nodiscard]] const std::vector<std::string>& FlowersIds() const { return m_FlowersIds; }

    void Save() override;
    void Load() override;
    virtual void UpdateFlowersVisual();

    void Describe(Fields& fields) override;

protected:
    void LoadFromEntityData(const EntityData* entityData) override;

private:
    std::vector<Ref<FlowerBouquetEntityFlower>> m_Flowers;
    Ref<VFXAnimator> m_VFXAnimator;
    std::vector<std::string> m_FlowersIds;
};
