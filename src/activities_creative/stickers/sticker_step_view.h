#pragma once

#include "activities_creative/stickers/sticker_step.h"
#include "recipe_engine/step_flows/step_view.h"

class StickerOnStageManager;

/// The scene of a sticker step: taps and drops from the tray put stickers on the picture, each counted as an item
/// of the step; a sticker dragged back onto the tray or the bin is deleted and counted off.
class StickerStepView : public StepView {
public:
    static constexpr int MAX_STICKERS = 25;
    static constexpr const char* STICKER_ADDED_EVENT = "StickerAddedEvent";
    static constexpr const char* STICKER_SHEET = "DefaultSheet";

    void Describe(Fields& fields) override;

    [[nodiscard]] StickerStep* Step() const { return dynamic_cast<StickerStep*>(GetStep()); }
    /// Null without step components.
    [[nodiscard]] StickerStepComponent* PictureComponent() const;

protected:
    void OnStart() override;
    void OnViewOpened() override;
    void OnItemSelected(const std::string& trayName, ItemContainer& itemContainer) override;
    void OnItemDragged(const std::string& trayName, ItemContainer& itemContainer) override {}
    void OnItemDropped(const std::string& trayName, ItemContainer& itemContainer) override;

    virtual void OnStickerAdded(const std::string& id);
    virtual void OnStickerRemoved(const std::string& id);
    virtual void OnStickerRemoved(SceneObject& stickerObject, const std::string& id);

private:
    void GiveNewestStickerToPicture(const std::string& id);

    int m_MaxStickerCount = MAX_STICKERS;
    Ref<StickerOnStageManager> m_StageManager;
};
