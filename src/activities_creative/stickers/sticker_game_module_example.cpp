/*
 * Connects four buttons to the sticker game and does the first load itself when the screen starts.
 * Each action is a short sequence over three shared places: the creation data in memory, the game
 * manager that shows or captures it, and the stage that holds the stickers. Loading clears before
 * it fills, and saving captures before it writes to a slot.
 */
#include "activities_creative/stickers/sticker_game_module_example.h"

#include "activities_creative/stickers/sticker_game_creation_data.h"
#include "activities_creative/stickers/sticker_game_manager.h"
#include "activities_creative/stickers/sticker_on_stage_manager.h"
#include "engine/platform/random.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "input_ui/scene_ui/ui_button.h"

void StickerGameModuleExample::Describe(Fields& fields) {
    Observer::Describe(fields);
    fields.Add("m_BackgroundTextures", m_BackgroundTextures);
}

void StickerGameModuleExample::OnStart() {
    Observer::OnStart();
    LoadScene();
}

void StickerGameModuleExample::OnDestroy() {
    Observer::OnDestroy();
    m_BackgroundTextures.clear();
    // The creation data outlives this screen, so its textures are let go here.
    StickerGameCreationData::Clear();
}

StickerGameManager* StickerGameModuleExample::GameManager() {
    return StickerGameManager::Instance();
}

void StickerGameModuleExample::OnNotify(ISubject& sender, const Boxed& args) {
    auto* button = dynamic_cast<UIButton*>(&sender);
    // Notifications from other senders, and button events that are not a firing, are ignored.
    if (button == nullptr || !button->IsFired(sender, args)) {
        return;
    }
    switch (button->m_UIButtonID) {
    case SAVE:
        SaveScene();
        break;
    case LOAD:
        LoadScene();
        break;
    case CLEAR:
        ClearScene();
        break;
    case CHOOSE_TEXTURE:
        ChooseTexture();
        break;
    default:
        break;
    }
}

void StickerGameModuleExample::LoadScene() {
    // XMLToCreation adds to what is on the stage, so without clearing first the loaded stickers
    // would join the old ones.
    ClearScene();
    // When no slot is used this changes nothing. Clear keeps the layout text, so the stage is then
    // rebuilt from the text still in memory.
    StickerGameCreationData::LoadDataFromLastCreationSlot();
    if (StickerGameManager* manager = GameManager()) {
        manager->LoadCreationFromXML();
        manager->LoadBackground();
    }
}

void StickerGameModuleExample::SaveScene() {
    if (StickerGameManager* manager = GameManager()) {
        manager->SaveCreationAsTexture();
        manager->SaveCreationAsXML();
    }
    // The capture above must come first, since this writes what the creation data holds. With
    // every slot used, the creation in slot 0 makes way.
    StickerGameCreationData::SaveDataInFirstEmptyCreationSlot(true);
}

void StickerGameModuleExample::ClearScene() {
    StickerGameCreationData::Clear();
    if (StickerOnStageManager* stage = StickerOnStageManager::Instance()) {
        stage->RemoveAllStickers();
    }
    if (StickerGameManager* manager = GameManager()) {
        // The background is null after Clear, and this call carries that to the renderer.
        manager->LoadBackground();
    }
}

void StickerGameModuleExample::ChooseTexture() {
    if (m_BackgroundTextures.empty()) {
        return;
    }
    // The upper bound is the number of textures, so the index relies on Range leaving that bound
    // out: three textures need 0, 1 or 2.
    const int index = Random::Range(0, static_cast<int>(m_BackgroundTextures.size()));
    const std::shared_ptr<Texture>& chosen = m_BackgroundTextures[index];
    if (!chosen) {
        return;
    }
    // The creation gets a new texture made from the pixels, so it does not share the object held
    // in the list.
    StickerGameCreationData::SetBackgroundTexture(std::make_shared<Texture>(Image(chosen->Pixels())));
    if (StickerGameManager* manager = GameManager()) {
        manager->LoadBackground();
    }
}
