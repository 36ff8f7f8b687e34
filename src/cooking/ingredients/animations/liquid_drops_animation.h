#pragma once

#include "cooking/ingredients/animations/ingredient_animation.h"
#include "engine/audio/audio_clip.h"

/// Tips, and a fixed number of drops fly into the bowl one after another, once in its life; then it tips back.
class LiquidDropsAnimation : public IngredientAnimation {
public:
    static constexpr float MOVE_PIECE_ANIMTIME = 0.5f;

    void Describe(Fields& fields) override;

    void StartAnimation() override;
    void StartNextAnimation() override;
    void StopAnimation() override;

    virtual void InitDrops();
    virtual void MoveDrops(SceneObject& drop, Vector3 target);
    virtual void MoveAnimEnded(SceneObject& drop);

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnAddAnimationStarted() override;

private:
    /// The bowl's current content, where the drops land.
    [[nodiscard]] Vector3 TargetOfDrops() const;

    Ref<SceneObject> m_DropsContainer;
    std::vector<AudioClipPtr> m_DropsSFX;
    int m_DropNb = 3;
    float m_DropFrequence = 0.25f;
    std::string m_DropPrefabPath = "Prefabs/GameScene/Ingredients/OilDrop";
    bool m_IsDropping = false;
    float m_DropTimer = 0.0f;
    int m_CurrentDropIndex = 0;
    std::vector<Ref<SceneObject>> m_DropObjects;
};
