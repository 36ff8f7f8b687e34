/*
 * Fills a bouquet's balloons from saved balloon data or from another bouquet's balloons. Either
 * way BalloonBouquet goes through its places in order and each MiniMapBalloon shows or hides
 * itself by its id, with the sprite name coming from BalloonAssets.
 */
#include "worldmap_inhabitants/creations/balloon_bouquet.h"

#include "engine/scene/fields.h"
#include "flow/presentation/sprites/orvik_sprite.h"
#include "worldmap_inhabitants/creations/balloon_assets.h"
#include "worldmap_inhabitants/creations/bouquet_entity_data.h"

void MiniMapBalloon::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_BalloonSprite", m_BalloonSprite);
    fields.Add("m_Cord", m_Cord);
    fields.Add("m_BalloonId", m_BalloonId);
}

void MiniMapBalloon::Init(const std::string& balloonId) {
    if (m_Cord) {
        m_Cord->Owner().SetActive(!balloonId.empty());
    }
    if (balloonId.empty()) {
        m_BalloonId.clear();
        Owner().SetActive(false);
        return;
    }
    // Init() passes m_BalloonId itself, so the argument may be this very field; assigning it to
    // itself does no harm.
    m_BalloonId = balloonId;
    Owner().SetActive(true);
    if (m_BalloonSprite) {
        m_BalloonSprite->SetCurrentSprite(BalloonAssets::ItemIdToSpriteName(balloonId));
    }
}

void BalloonBouquet::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_MiniMapBalloons", m_MiniMapBalloons);
}

void BalloonBouquet::Init(const std::vector<BalloonData>& balloonDatas) {
    Owner().SetActive(!balloonDatas.empty());
    // Stops at the shorter list: with three records and five places, the last two places are not
    // touched.
    for (size_t index = 0; index < balloonDatas.size() && index < m_MiniMapBalloons.size(); ++index) {
        MiniMapBalloon* balloon = m_MiniMapBalloons[index].Get();
        if (balloon == nullptr) {
            continue;
        }
        const std::string& id = balloonDatas[index].BalloonId();
        if (id.empty()) {
            // A record without an id still gets a visible balloon. The default id is not in the
            // sprite table, so it serves as its own sprite name.
            balloon->Init(DEFAULT_BALLON_ID);
        } else {
            balloon->SetBalloonId(id);
            balloon->Init();
        }
    }
}

void BalloonBouquet::Init(const std::vector<Ref<MiniMapBalloon>>& miniMapBalloons) {
    Owner().SetActive(true);
    for (size_t index = 0; index < miniMapBalloons.size() && index < m_MiniMapBalloons.size(); ++index) {
        if (miniMapBalloons[index] && m_MiniMapBalloons[index]) {
            // Here an empty id is copied as it is and hides the balloon, unlike in the overload
            // for saved data.
            m_MiniMapBalloons[index]->SetBalloonId(miniMapBalloons[index]->BalloonId());
            m_MiniMapBalloons[index]->Init();
        }
    }
}
