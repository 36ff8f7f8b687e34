/*
 * Reacts to sticker drags and carries the scene's picture, layout and background to and from
 * StickerGameCreationData. Drag events come from two sides, the stage's events wired up in OnStart
 * and direct calls by the tray's item manager, and both end in the same methods. A drag hides the
 * panels at its start, updates the bin highlight as it moves, and at its end may delete the
 * sticker before the panels return. Saving renders the creation camera twice and asks the stage
 * for its XML; loading hands the stored text and texture back.
 */
#include "activities_creative/stickers/sticker_game_manager.h"

#include "activities_creative/stickers/creation_persistency_manager.h"
#include "activities_creative/stickers/sticker_game_creation_data.h"
#include "activities_creative/stickers/sticker_on_stage_manager.h"
#include "activities_creative/utilities/highlightable_button.h"
#include "core/display/image_manager.h"
#include "engine/base/per_app.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "input_ui/scene_ui/panels/ui_panel.h"

namespace {

struct GameState {
    Ref<StickerGameManager> instance;
};

GameState& State() {
    return PerApp<GameState>::Get();
}

} // namespace

StickerGameManager* StickerGameManager::Instance() {
    if (StickerGameManager* registered = State().instance) {
        return registered;
    }
    // Covers calls made before OnCreate has registered a manager, or after the registered one is
    // gone.
    return Scenes::FindComponent<StickerGameManager>();
}

void StickerGameManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_BackgroundRenderer", m_BackgroundRenderer);
    fields.Add("m_BackgroundMaterial", m_BackgroundMaterial);
    fields.Add("m_CreationCamera", m_CreationCamera);
    fields.Add("m_DeletionAreaColliders", m_DeletionAreaColliders);
    fields.Add("m_DeleteButton", m_DeleteButton);
    fields.Add("m_Panels", m_Panels);
}

void StickerGameManager::OnCreate() {
    Component::OnCreate();
    // A later manager replaces an earlier one, unlike on the stage, where the first keeps its
    // place.
    State().instance = this;
}

void StickerGameManager::OnStart() {
    Component::OnStart();
    // The stage is looked up once here. If there is none at this moment, its drag events do not
    // reach this manager.
    if (StickerOnStageManager* stage = StickerOnStageManager::Instance()) {
        stage->OnStickerDragBegan.Add(this, &StickerGameManager::BeginStickerDrag);
        stage->OnStickerDragged.Add(this, &StickerGameManager::StickerDrag);
        stage->OnStickerDragEnded.Add(this, &StickerGameManager::EndStickerDrag);
    }
    if (m_BackgroundRenderer && m_BackgroundMaterial) {
        m_BackgroundRenderer->SetSharedMaterial(m_BackgroundMaterial);
    }
}

void StickerGameManager::LoadScene() {
    LoadCreationFromXML();
    LoadBackground();
}

void StickerGameManager::LoadCreationFromXML() {
    const std::string& creation = StickerGameCreationData::CreationAsXML();
    // An empty text leaves the stage as it is; stickers already there are not removed.
    if (creation.empty()) {
        return;
    }
    if (StickerOnStageManager* stage = StickerOnStageManager::Instance()) {
        stage->XMLToCreation(creation);
    }
}

void StickerGameManager::LoadBackground() {
    if (!m_BackgroundRenderer) {
        return;
    }
    Material* material = m_BackgroundRenderer->OwnMaterial();
    // A material without a main texture is left alone. A null background is passed on, which is
    // how a cleared creation takes the old picture off the renderer.
    if (material != nullptr && material->HasProperty(Material::MAIN_TEXTURE)) {
        material->SetMainTexture(StickerGameCreationData::BackgroundTexture());
    }
}

void StickerGameManager::SaveScene() {
    SaveCreationAsTexture();
    SaveCreationAsXML();
}

void StickerGameManager::SaveCreationAsTexture() {
    StickerGameCreationData::SetCreationAsTexture(RenderToTexture(
        m_CreationCamera, CreationPersistencyManager::PictureWidth(CREATION_HEIGHT), CREATION_HEIGHT, false));
    // The thumbnail is a second render at a quarter of the height, 192 against 768, not a reduced
    // copy of the first picture. It alone gets mip levels.
    StickerGameCreationData::SetCreationThumbnailAsTexture(RenderToTexture(
        m_CreationCamera, CreationPersistencyManager::PictureWidth(THUMBNAIL_HEIGHT), THUMBNAIL_HEIGHT, true));
}

void StickerGameManager::SaveCreationAsXML() {
    if (StickerOnStageManager* stage = StickerOnStageManager::Instance()) {
        StickerGameCreationData::SetCreationAsXML(stage->CreationToXML());
    }
}

std::shared_ptr<Texture> StickerGameManager::RenderToTexture(Camera* camera, int width, int height, bool mipLevels) {
    if (camera == nullptr) {
        return nullptr;
    }
    PictureOptions options;
    options.respectAspect = true;
    std::shared_ptr<Texture> picture = ImageManager::RenderToTexture(camera, width, height, options);
    // The render can also come back empty; the caller then stores null as the picture.
    if (picture) {
        picture->SetSmooth(true);
        picture->SetMipmapped(mipLevels);
    }
    return picture;
}

void StickerGameManager::OnDestroy() {
    Component::OnDestroy();
    // Destroying an older manager must not unregister the newer one that took its place.
    if (State().instance == this) {
        State().instance = nullptr;
    }
}

void StickerGameManager::BeginStickerDrag() {
    for (UIPanel* panel : m_Panels) {
        if (panel != nullptr) {
            panel->Hide();
        }
    }
}

void StickerGameManager::StickerDrag(SceneObject& container, Vector3 position) {
    // Tested afresh on each move, so the light goes out again when the finger leaves the area.
    HighlightBinButton(IsInDeletionArea(position));
}

void StickerGameManager::EndStickerDrag(SceneObject& container, Vector3 position) {
    // The bin is tested at the point of release, not by the last highlight.
    if (IsInDeletionArea(position)) {
        DeleteSticker(container);
    }
    HighlightBinButton(false);
    ShowPanels();
}

// The position is not tested: a tap that ends over the bin deletes nothing.
void StickerGameManager::EndStickerTap(SceneObject& container, Vector3 position) {
    HighlightBinButton(false);
    ShowPanels();
}

void StickerGameManager::ShowPanels() {
    for (UIPanel* panel : m_Panels) {
        if (panel != nullptr) {
            panel->Show();
        }
    }
}

bool StickerGameManager::IsInDeletionArea(Vector3 position) const {
    for (const Collider* area : m_DeletionAreaColliders) {
        if (area == nullptr) {
            continue;
        }
        const Bounds bounds = area->WorldBounds();
        // The area's own centre depth replaces that of the touch, so just x and y decide. For an
        // area from z 4 to 6, a touch at z 0 is tested at z 5. The test uses the bounding box, not
        // the collider's exact shape.
        if (bounds.Contains({position.x, position.y, bounds.center.z})) {
            return true;
        }
    }
    return false;
}

void StickerGameManager::DeleteSticker(SceneObject& container) {
    if (StickerOnStageManager* stage = StickerOnStageManager::Instance()) {
        // The stage ignores an object that has no sticker on one of its sheets, so a tray
        // container let go over the bin is not destroyed by this.
        stage->RemoveSticker(container);
    }
}

void StickerGameManager::HighlightBinButton(bool highlight) {
    if (m_DeleteButton) {
        m_DeleteButton->SetHighlight(highlight);
    }
}
