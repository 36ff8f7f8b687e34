/*
 * Turns the choice in the tray into the brush of the step's canvases and records each kind of
 * sprinkles once it is used. When the item is displayed, the view finds its canvases, observes
 * them, then clears and disables them; choosing a kind sets brush and scale and enables them. From
 * then on the canvases' touch notifications drive the prompt, the looping sound and the added
 * items. CustomSprinklesStepView reacts to the same notifications after its base class, moving and
 * playing an emitter under the finger. Both rely on m_CurrentSprinklesItem, which is empty while
 * nothing is chosen.
 */
#include "steps_finishing/decorating/sprinkles_step_view.h"

#include "audio/audio_manager.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "recipe_engine/items/recipe_item.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "recipe_engine/units/baking_utils.h"
#include "steps_finishing/cake/camera_capturer.h"
#include "steps_finishing/decorating/sprinkles_canvas.h"
#include "steps_finishing/decorating/sprinkles_data_item.h"
#include "trays/recipe_tray/baking_tray_controller.h"
#include "trays/scroller/item_container.h"
#include "trays/scroller/scroll_data.h"

namespace {

using eTouchState = TouchableComponent::TouchableComponentState;

} // namespace

void SprinklesSceneSetup::Describe(Fields& fields) {
    SceneSetup::Describe(fields);
    fields.Add("m_DessertAnchor", m_DessertAnchor, Required);
    fields.Add("m_OverrideAnchorScale", m_OverrideAnchorScale);
}

float SprinklesSceneSetup::InitScale() const {
    // An override of exactly 1 counts as not set. An anchor scaled 0.8 gives 0.8, or 1.5 if the
    // override is 1.5. Only x is read, so the anchor is taken to be scaled evenly.
    return m_OverrideAnchorScale != 1.0f ? m_OverrideAnchorScale : m_DessertAnchor->LocalScale().x;
}

void SprinklesStepView::Describe(Fields& fields) {
    RecipeStepView::Describe(fields);
    fields.Add("m_LoopSFXStart", m_LoopSFXStart);
    fields.Add("m_LoopSFXLoop", m_LoopSFXLoop);
    fields.Add("m_LoopSFXEnd", m_LoopSFXEnd);
    fields.Add("m_SetBrushOnContainerSelectionOnly", m_SetBrushOnContainerSelectionOnly);
}

SprinklesSceneSetup* SprinklesStepView::CustomSceneSetup() const {
    return dynamic_cast<SprinklesSceneSetup*>(GetSceneSetup());
}

void SprinklesStepView::OnDestroy() {
    RecipeStepView::OnDestroy();
    for (const Ref<SprinklesCanvas>& canvas : m_Canvas) {
        if (canvas) {
            // A canvas that outlives this view must not keep it as an observer.
            canvas->UnregisterObserver(this);
        }
    }
    m_Canvas.clear();
}

void SprinklesStepView::OnStepViewLoaded(const TablePtr& parameters) {
    RecipeStepView::OnStepViewLoaded(parameters);
    const SprinklesRecipeStep* step = Step();
    const std::string itemId = step != nullptr ? step->RetrieveComponentIDByTag(ITEM_TAG) : std::string();
    // A step without a tagged item leaves m_SprinkleItem null, and nothing is registered below.
    m_SprinkleItem = itemId.empty() ? nullptr : RecipeManager::Instance().GetRecipeItem(itemId);
    const SprinklesSceneSetup* setup = CustomSceneSetup();
    if (m_SprinkleItem && setup != nullptr && setup->DessertAnchor() != nullptr) {
        const Transform& anchor = *setup->DessertAnchor();
        RegisterRecipeItem(*m_SprinkleItem, anchor.Position(), anchor.LocalScale(), true, true);
    }
}

void SprinklesStepView::LoadSceneSetups() {
    RecipeStepView::LoadSceneSetups();
    if (const SprinklesSceneSetup* setup = CustomSceneSetup()) {
        // This factor later multiplies each kind's brush scale; without a sprinkles setup it keeps
        // its value of 1.
        m_CanvasScale = setup->InitScale();
    }
}

void SprinklesStepView::LoadTray() {
    RecipeStepView::LoadTray();
    if (BakingTrayController* tray = TrayController()) {
        tray->SetTrayListener(this);
    }
}

void SprinklesStepView::OnItemDisplayStarted() {
    RecipeStepView::OnItemDisplayStarted();
    FindCanvas();
    // The order matters: this works on the list that FindCanvas has just filled, and it disables
    // the canvases, which choosing the highlighted kind below enables again.
    ClearCanvas();
    BakingTrayController* tray = TrayController();
    ScrollData* list = tray != nullptr ? tray->m_ScrollData.Get() : nullptr;
    if (list == nullptr) {
        return;
    }
    // With the flag set, the highlighted kind is only shown as such; the canvases get their brush
    // when the player picks one.
    if (!m_SetBrushOnContainerSelectionOnly) {
        SetCurrentSprinklesItem(list->GetScrollDataItemItemByItemId(list->HighlightedItemId()));
    }
    tray->HighlightItem(list->HighlightedItemId());
}

void SprinklesStepView::FindCanvas() {
    for (const Ref<SprinklesCanvas>& canvas : m_Canvas) {
        if (canvas) {
            // Letting go of the old canvases first means that a repeated search does not register
            // this view twice with the same canvas.
            canvas->UnregisterObserver(this);
        }
    }
    m_Canvas.clear();
    const SprinklesRecipeStep* step = Step();
    std::vector<SprinklesCanvas*> found;
    // Without a parent name, canvases are looked for in all scenes. With a name, only those below
    // that transform of the item count, and the list stays empty if the item or the transform is
    // missing.
    if (step == nullptr || step->CanvasParent().empty()) {
        found = Scenes::FindComponents<SprinklesCanvas>(false);
    } else if (m_SprinkleItem) {
        Transform* parent = BakingUtils::FindTransformInHierarchy(m_SprinkleItem->GetTransform(), step->CanvasParent());
        if (parent != nullptr) {
            found = parent->Owner().GetComponentsInChildren<SprinklesCanvas>(false);
        }
    }
    for (SprinklesCanvas* canvas : found) {
        m_Canvas.emplace_back(canvas);
        canvas->RegisterObserver(this);
    }
    // Needs the filled list, as it has each canvas fetch the icing's texture.
    SetMasks();
}

void SprinklesStepView::SetMasks() {
    for (const Ref<SprinklesCanvas>& canvas : m_Canvas) {
        if (canvas) {
            canvas->Initialize();
        }
    }
}

void SprinklesStepView::ClearCanvas() {
    for (const Ref<SprinklesCanvas>& canvas : m_Canvas) {
        if (canvas) {
            canvas->Clear();
            // Clearing also disables, so a kind has to be chosen, or the canvases enabled by the
            // step, before a finger can scatter again.
            canvas->SetIsEnabled(false);
        }
    }
}

void SprinklesStepView::SetCanvasEnabled(bool isEnabled) {
    for (const Ref<SprinklesCanvas>& canvas : m_Canvas) {
        if (canvas) {
            canvas->SetIsEnabled(isEnabled);
        }
    }
}

void SprinklesStepView::StartCanvasHint() {
    for (const Ref<SprinklesCanvas>& canvas : m_Canvas) {
        if (canvas) {
            canvas->StartHint();
        }
    }
}

void SprinklesStepView::StopCanvasHint() {
    for (const Ref<SprinklesCanvas>& canvas : m_Canvas) {
        if (canvas) {
            canvas->StopHint();
        }
    }
}

void SprinklesStepView::OnStepStarted() {
    RecipeStepView::OnStepStarted();
    if (!m_SetBrushOnContainerSelectionOnly) {
        SetCanvasEnabled(true);
    }
    ShowNextButton();
    if (BakingTrayController* tray = TrayController()) {
        tray->OpenTray();
    }
    StartCanvasHint();
}

void SprinklesStepView::SetCurrentSprinklesItem(ScrollDataItem* item) {
    // A null item or one of another type fails the cast, and the previous choice stays as it is.
    const auto* sprinkles = dynamic_cast<SprinklesDataItem*>(item);
    if (sprinkles == nullptr) {
        return;
    }
    for (const Ref<SprinklesCanvas>& canvas : m_Canvas) {
        if (canvas) {
            // The texture has to come before the scale, because SetPixelPerfectBrushScale does
            // nothing without a brush.
            canvas->SetBrushTexture(sprinkles->m_BrushTexture);
            // A kind with brush scale 0.5 on a setup with scale 1.5 passes on 0.75.
            canvas->SetPixelPerfectBrushScale(sprinkles->m_BrushScale * m_CanvasScale);
        }
    }
    m_CurrentSprinklesItem = sprinkles->ItemId();
    // Needed after a clear, and when the brush is set on selection only, since the canvases are
    // disabled in both cases.
    SetCanvasEnabled(true);
}

void SprinklesStepView::OnItemTouchTap(ItemContainer& itemContainer) {
    ScrollDataItem* item = itemContainer.GetScrollDataItem();
    if (item == nullptr) {
        return;
    }
    // Besides wiping the canvases this forgets the choice, so that later touches add no item and
    // play no particles until a new kind is picked.
    if (item->ItemId() == CLEAR_BUTTON_ITEMID) {
        ClearCanvas();
        ClearAddedItems();
        m_CurrentSprinklesItem.clear();
        return;
    }
    SetCurrentSprinklesItem(item);
}

void SprinklesStepView::OnCanvasTouched(SprinklesCanvas& canvas) {
    const RecipeStep* step = GetStep();
    // Choosing a kind is not enough to add it: it is added when a touch begins with it. Further
    // touches with the same kind find it among the added items and add nothing.
    if (step != nullptr && !m_CurrentSprinklesItem.empty() && !step->AddedItems().contains(m_CurrentSprinklesItem)) {
        AddItem(m_CurrentSprinklesItem, 1.0f);
    }
    if (m_LoopSFXLoop && canvas.TouchIsInsideTexture() && !m_IsSFXPlaying) {
        PlayLoopSFX();
    }
}

void SprinklesStepView::PlayLoopSFX() {
    AudioManager::Instance().PlayLoopingSFX(LOOP_SFX_TAG, m_LoopSFXStart, m_LoopSFXLoop, m_LoopSFXEnd, 1.0f, false);
    // The flag keeps further moves inside the texture from starting the loop again.
    m_IsSFXPlaying = true;
}

void SprinklesStepView::StopLoopSFX() {
    AudioManager::Instance().StopLoopingSFX(LOOP_SFX_TAG, false);
    m_IsSFXPlaying = false;
}

void SprinklesStepView::OnNotify(ISubject& sender, const Boxed& args) {
    RecipeStepView::OnNotify(sender, args);
    auto* canvas = dynamic_cast<SprinklesCanvas*>(&sender);
    // Senders that are not sprinkles canvases, and arguments that are not a touch state, leave
    // this null and are ignored.
    const auto* state = canvas != nullptr ? args.TryAs<eTouchState>() : nullptr;
    if (state == nullptr) {
        return;
    }
    switch (*state) {
    case eTouchState::TouchBegan:
        PausePrompt();
        OnCanvasTouched(*canvas);
        break;
    case eTouchState::TouchEnded:
        ResumePrompt();
        if (m_IsSFXPlaying) {
            StopLoopSFX();
        }
        break;
    case eTouchState::TouchMoved:
        if (!m_LoopSFXLoop) {
            break;
        }
        // The sound changes only when the finger crosses the edge: coming in starts it, going out
        // stops it, and moves that stay on one side do nothing.
        if (canvas->TouchIsInsideTexture() && !m_IsSFXPlaying) {
            PlayLoopSFX();
        } else if (!canvas->TouchIsInsideTexture() && m_IsSFXPlaying) {
            StopLoopSFX();
        }
        break;
    case eTouchState::TouchCancel:
        break;
    }
}

void SprinklesStepView::OnStepChanged() {
    RecipeStepView::OnStepChanged();
    // The canvases are disabled but not cleared, so the sprinkles stay on the cake for what
    // follows; only going back to the previous step wipes them.
    SetCanvasEnabled(false);
    StopCanvasHint();
}

void SprinklesStepView::OnPreviousStep() {
    RecipeStepView::OnPreviousStep();
    ClearCanvas();
}

void CustomSprinklesStepView::Describe(Fields& fields) {
    SprinklesStepView::Describe(fields);
    fields.Add("m_SprinkleParticle", m_SprinkleParticle, Required);
    fields.Add("m_ParticleAnchoc", m_ParticleAnchoc, Required);
    fields.Add("m_EatableCamera", m_EatableCamera, Required);
}

void CustomSprinklesStepView::OnNotify(ISubject& sender, const Boxed& args) {
    SprinklesStepView::OnNotify(sender, args);
    const auto* state = dynamic_cast<SprinklesCanvas*>(&sender) != nullptr ? args.TryAs<eTouchState>() : nullptr;
    if (state == nullptr) {
        return;
    }
    switch (*state) {
    case eTouchState::TouchBegan:
        // The emitter's anchor is placed first, so that the particles do not start where the last
        // touch ended.
        UpdateParticlePosition();
        PlayParticles();
        break;
    case eTouchState::TouchMoved:
        UpdateParticlePosition();
        break;
    case eTouchState::TouchEnded:
        m_SprinkleParticle->Stop();
        // Stopping ends new particles; clearing also removes those still falling.
        m_SprinkleParticle->Clear();
        break;
    case eTouchState::TouchCancel:
        break;
    }
}

void CustomSprinklesStepView::UpdateParticlePosition() {
    const std::vector<Touch>& touches = Input::Touches();
    const Camera* camera = CameraManager::IsInstanceNull() ? nullptr : CameraManager::Instance().MainCamera();
    // Without a touch or a main camera the anchor stays where it was.
    if (touches.empty() || camera == nullptr) {
        return;
    }
    // Only the first touch is followed, however many fingers are on the canvas.
    const Vector3 world = camera->ScreenToWorld(touches.front().position);
    // The touch gives x and y only; the depth is taken from the emitter, so that it stays in its
    // layer.
    const float depth = m_SprinkleParticle->GetTransform().Position().z;
    m_ParticleAnchoc->SetPosition({world.x, world.y, depth});
}

void CustomSprinklesStepView::PlayParticles() {
    // An emitter that is already playing goes on undisturbed, and without a chosen kind there is
    // no texture to show.
    if (m_SprinkleParticle->IsPlaying() || m_CurrentSprinklesItem.empty()) {
        return;
    }
    SetParticleTexture();
    m_SprinkleParticle->Play();
}

void CustomSprinklesStepView::SetParticleTexture() {
    Material* material = m_SprinkleParticle ? m_SprinkleParticle->OwnMaterial() : nullptr;
    if (material != nullptr && !m_CurrentSprinklesItem.empty()) {
        // The item's id is also the texture's name: an id of "stars" loads
        // "Textures/Sprinkles/stars".
        material->SetMainTexture(Assets::Load<Texture>(SPRINKLE_PATH + m_CurrentSprinklesItem));
    }
}

void CustomSprinklesStepView::OnItemTouchDrag(ItemContainer& itemContainer) {
    SprinklesStepView::OnItemTouchDrag(itemContainer);
    if (SceneObject* item = itemContainer.Item()) {
        // Dragging only selects the kind here, so the dragged object itself is hidden.
        item->SetActive(false);
    }
    ScrollDataItem* dataItem = itemContainer.GetScrollDataItem();
    // The current kind is skipped so that further drag calls do not set the same brush and texture
    // again. The clear button acts on a tap only.
    if (dataItem == nullptr || dataItem->ItemId() == m_CurrentSprinklesItem ||
        dataItem->ItemId() == CLEAR_BUTTON_ITEMID) {
        return;
    }
    SetCurrentSprinklesItem(dataItem);
    // PlayParticles returns early while the emitter plays, so a change of kind during play has to
    // set the texture here.
    SetParticleTexture();
}

void CustomSprinklesStepView::OnStepFinish() {
    SprinklesStepView::OnStepFinish();
    // The picture is skipped if there is no camera or it carries no capturer.
    if (auto* capturer = m_EatableCamera ? m_EatableCamera->GetComponent<CameraCapturer>() : nullptr) {
        capturer->TakePicture();
    }
}
