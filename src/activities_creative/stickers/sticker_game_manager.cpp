#include "activities_creative/stickers/sticker_game_manager.h"

#include "activities_creative/stickers/sticker_on_stage_manager.h"
#include "activities_creative/utilities/highlightable_button.h"
#include "engine/base/per_app.h"
#include "engine/physics/collider.h"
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
    return Scenes::FindComponent<StickerGameManager>();
}

void StickerGameManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_DeletionAreaColliders", m_DeletionAreaColliders);
    fields.Add("m_DeleteButton", m_DeleteButton);
    fields.Add("m_Panels", m_Panels);
}

void StickerGameManager::OnCreate() {
    Component::OnCreate();
    State().instance = this;
}

void StickerGameManager::OnDestroy() {
    Component::OnDestroy();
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
    HighlightBinButton(IsInDeletionArea(position));
}

void StickerGameManager::EndStickerDrag(SceneObject& container, Vector3 position) {
    if (IsInDeletionArea(position)) {
        DeleteSticker(container);
    }
    HighlightBinButton(false);
    ShowPanels();
}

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
        if (bounds.Contains({position.x, position.y, bounds.center.z})) {
            return true;
        }
    }
    return false;
}

void StickerGameManager::DeleteSticker(SceneObject& container) {
    if (StickerOnStageManager* stage = StickerOnStageManager::Instance()) {
        stage->RemoveSticker(container);
    }
}

void StickerGameManager::HighlightBinButton(bool highlight) {
    if (m_DeleteButton) {
        m_DeleteButton->SetHighlight(highlight);
    }
}
