/*
 * Saves a finished slush glass into one numbered map slot and rebuilds it from there. Saving picks
 * a slot, fills that slot's record with the glass type, top colour, straw and empty flag, writes
 * the painted slush as a picture, and starts a routine that photographs the glass at the end of
 * the frame. Loading reads the same record and slush picture back onto a glass. The slot number
 * ties these together: it ends the record's id and both file names, so saving and loading must
 * build them alike.
 */
#include "steps_finishing/slush/custom_slush_bowl.h"

#include "cooking/gestures/baking_touchable_object.h"
#include "core/colors/color_extensions.h"
#include "core/display/image_manager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"
#include "flow/minigames/minigame_manager.h"
#include "native/utilities/utils.h"
#include "persistence/records/data_manager.h"
#include "recipe_engine/photos/baking_photo_manager.h"
#include "recipe_engine/recipes/recipe_assets_loader.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_finishing/slush/slush_canvas.h"
#include "steps_finishing/slush/slush_entity_data.h"
#include "steps_finishing/slush/slush_top_controller.h"
#include "steps_preparation/adding/assemble_controller.h"
#include "worldmap/entities/drinkable_slush_entities_data.h"

namespace {

constexpr std::string_view BASE_COLOR = "_BaseColor";
constexpr std::string_view HIGHLIGHT_COLOR = "_HighlightColor";
constexpr std::string_view OUTLINE_COLOR = "_OutlineColor";

// False when there is no recipe manager or no current step, so such a save counts as a first save.
// During the drink step a save goes back to the glass's own slot, and a straw already in the
// record stays even if none is found on the glass.
bool IsSavedAgainWhileDrunk() {
    if (RecipeManager::IsInstanceNull()) {
        return false;
    }
    const RecipeStep* step = RecipeManager::Instance().GetCurrentRecipeStep();
    return step != nullptr && step->StepName() == CustomSlushBowl::DRINK_STEP;
}

std::string PictureName(std::string_view kind, const std::string& index) {
    return std::string(kind) + index + ".png";
}

// Turns a record id back into its slot: "SlushGlass2" gives "2". One character is read, so this
// fits slots 0 to 9. Empty text gives empty text.
std::string LastCharacter(const std::string& text) {
    return text.empty() ? std::string() : text.substr(text.size() - 1);
}

} // namespace

void CustomSlushBowl::Describe(Fields& fields) {
    SlushBowl::Describe(fields);
    fields.Add("m_TopColorRenderer", m_TopColorRenderer);
    fields.Add("m_Empty", m_Empty);
    fields.Add("m_CanvasScale", m_CanvasScale);
}

void CustomSlushBowl::OnDestroy() {
    SlushBowl::OnDestroy();
    // A photo routine may still be waiting for the end of the frame; it must not resume on a
    // destroyed glass.
    StopAllRoutines();
}

std::string CustomSlushBowl::PictureFolder() {
    return Utils::PersistentDataPath() + PICTURE_FOLDER;
}

std::string CustomSlushBowl::TemplateName(const std::string& objectName) {
    // An object named "Glass_1(Clone)" gives "Glass_1", the form stored in the record.
    return Strings::Replace(objectName, CLONE_SUFFIX, "");
}

Color CustomSlushBowl::GetAverageTint() const {
    // With no ingredients there is nothing to average, so the tint is fully transparent black.
    if (CurrentIngredientsInBowl().empty()) {
        return Color{0.0f, 0.0f, 0.0f, 0.0f};
    }
    return SlushBowl::GetAverageTint();
}

std::string CustomSlushBowl::SlotIndex() const {
    // A glass that came from the map keeps its slot: "SlushGlass1" is saved to "1" again. Asking
    // the counter here could write it over another place's slush.
    if (IsSavedAgainWhileDrunk() && !m_WorldMapObjectId.empty()) {
        return LastCharacter(m_WorldMapObjectId);
    }
    // The map keeps the round robin of its slush places; a device with little memory has the first place only.
    const auto counter =
        DataManager::Instance().GetPersistentData<DrinkableSlushEntitiesData>(DrinkableSlushEntitiesData::RECORD_KEY);
    // With no counter record the first slot, 0, is used.
    return std::to_string(counter ? counter->NextDrinkableSlushIndex() : 0);
}

void CustomSlushBowl::SaveGlass() {
    const std::string index = SlotIndex();
    const std::string entityId = ENTITY_PREFIX + index;
    const auto record = DataManager::Instance().GetPersistentData<SlushEntityData>(entityId);
    // Without a record nothing is saved at all, not even the pictures.
    if (!record) {
        return;
    }
    record->SetGlassType(TemplateName(Owner().Name()));
    // If there is no top renderer or material, the record keeps the colour it had.
    if (m_TopColorRenderer && m_TopColorRenderer->SharedMaterial()) {
        record->SetAverageColor(m_TopColorRenderer->SharedMaterial()->GetColor(BASE_COLOR));
    }
    SaveSlushTexture(index);
    SaveStraw(entityId);
    record->SetIsEmpty(m_Empty);
    // The photo file follows later, at the end of the frame, while the rest of the record is
    // filled in and marked dirty straight away.
    StartRoutine(TakePictureForWorldMap(index));
    record->SetIsDirty(true);
}

void CustomSlushBowl::SaveSlushTexture(const std::string& index) {
    const std::shared_ptr<Texture> picture =
        MinigameManager::IsInstanceNull() ? nullptr : MinigameManager::Instance().SlushTexture();
    // With no picture the method writes nothing, so a file from an earlier save of this slot stays
    // in place.
    if (!picture) {
        Log::Warning("** CustomSlushBowl SaveSlushTexture: there is no slush picture for slot {}", index);
        return;
    }
    ImageManager::SaveTextureToDisk(PictureFolder(), PictureName(SLUSH_PICTURE, index), *picture);
}

void CustomSlushBowl::SaveStraw(const std::string& entityId) {
    const auto record = DataManager::Instance().GetPersistentData<SlushEntityData>(entityId);
    if (!record) {
        return;
    }
    for (const BakingTouchableObject* touchable : Owner().GetComponentsInChildren<BakingTouchableObject>(false)) {
        const std::string& name = touchable->Owner().Name();
        // Matches names that contain "Straw(Clone)": "RedStraw(Clone)" is stored as "RedStraw",
        // the name `LoadStraw` later loads by. The first match wins.
        if (name.find(STRAW_SUFFIX) != std::string::npos) {
            record->SetStrawType(TemplateName(name));
            return;
        }
    }
    // A slush without a straw must not keep the straw of the place's earlier slush.
    if (!IsSavedAgainWhileDrunk()) {
        record->SetStrawType({});
    }
}

// The index is taken by value because the routine goes on after `SaveGlass` has returned. A
// reference would then point at a local string that is gone.
Routine CustomSlushBowl::TakePictureForWorldMap(std::string index) {
    const int dessertLayer = Layers::Named(DESSERT_LAYER);
    // The photo is limited to one layer, so the glass's renderers must be moved there before it is
    // taken. They stay on that layer afterwards.
    for (Renderer* renderer : Owner().GetComponentsInChildren<Renderer>(false)) {
        renderer->Owner().SetLayer(dessertLayer);
    }
    co_await EndOfFrame();
    m_WorldMapTexture = BakingPhotoManager::Instance().TakeDessertPhoto(
        WORLD_MAP_PICTURE_SIZE, WORLD_MAP_PICTURE_SIZE, WORLD_MAP_SLUSH_NAME, LayerMask::Only(dessertLayer));
    if (m_WorldMapTexture) {
        ImageManager::SaveTextureToDisk(PictureFolder(), PictureName(ENTITY_PREFIX, index), *m_WorldMapTexture);
    }
}

void CustomSlushBowl::LoadGlass(const std::string& entityId) {
    const auto record = DataManager::Instance().GetPersistentData<SlushEntityData>(entityId);
    if (!record) {
        return;
    }
    // The foam's loop would start again and repaint a glass that is only to be drunk.
    if (auto* top = Owner().GetComponentInChildren<SnackvaleSlushTopController>(true)) {
        top->SetSlushLoopingAnimation(nullptr);
    }
    // `SaveGlass` fills in the glass type, so an empty one means no glass was saved here, and
    // there is no colour or picture to restore.
    if (!record->GlassType().empty()) {
        SetTopColor(record->AverageColor());
        LoadSlushTexture(LastCharacter(entityId));
    }
    LoadStraw(entityId);
}

void CustomSlushBowl::SetTopColor(const Color& color) {
    Transform* top = MixtureTop();
    if (top == nullptr) {
        return;
    }
    for (Renderer* renderer : top->Owner().GetComponentsInChildren<Renderer>(false)) {
        if (!renderer->SharedMaterial()) {
            continue;
        }
        // The colours go to the renderer's own material, so others that use the shared one keep
        // theirs.
        Material& material = *renderer->OwnMaterial();
        material.SetColor(BASE_COLOR, color);
        material.SetColor(HIGHLIGHT_COLOR, ColorExtensions::Lighten(color, SlushTopController::HIGHLIGHT_LIGHTEN));
        material.SetColor(OUTLINE_COLOR, ColorExtensions::Darken(color, SlushTopController::OUTLINE_DARKEN));
    }
}

void CustomSlushBowl::LoadSlushTexture(const std::string& index) {
    auto* canvas = Owner().GetComponentInChildren<SlushCanvas>(true);
    if (canvas == nullptr) {
        Log::Error("{}: the glass has no slush canvas to show its picture", Owner().Path());
        return;
    }
    Renderer* renderer = canvas->GetRenderer();
    // Checked before `OwnMaterial()` is dereferenced below; with no material there is nothing to
    // show the picture on.
    if (!renderer->SharedMaterial()) {
        return;
    }
    Material& material = *renderer->OwnMaterial();
    // If the shader can't be found, the material keeps its present one and still receives the
    // picture.
    if (const std::shared_ptr<Shader> shader = Shader::Find(CANVAS_SHADER)) {
        material.SetShader(shader);
    }
    // A picture gone from the data folder shows nothing, rather than a blank sheet over the whole counter.
    std::shared_ptr<Texture> picture =
        ImageManager::LoadTextureFromDisk(PictureFolder(), PictureName(SLUSH_PICTURE, index));
    material.SetMainTexture(picture ? std::move(picture) : std::make_shared<RenderTexture>(1, 1));
    // The picture holds `m_CanvasScale` units of the glass round a point `CANVAS_LOCAL_HEIGHT` above its foot, and
    // shows only what was painted on the canvas: the canvas's own rectangle reads its part of the picture, and the
    // clear rest round the glass, most of it, is not drawn at all.
    const Transform& transform = renderer->GetTransform();
    const Vector2 size(transform.LocalScale());
    const Vector2 middle(transform.LocalPosition());
    const Vector2 pictureSize(m_CanvasScale);
    const Vector2 pictureMiddle(middle.x, CANVAS_LOCAL_HEIGHT);
    // The share of the picture that the canvas covers: a canvas 512 units wide in a picture of
    // 1024 gives 0.5.
    material.SetTextureScale(Material::MAIN_TEXTURE, size / pictureSize);
    // The distance from the picture's lower left corner to the canvas's, as a fraction of the
    // picture. For a 512 by 512 canvas centred at height 463 and a picture of 1024 centred at 335,
    // x gives (-256 + 512) / 1024 = 0.25 and y gives (207 + 177) / 1024 = 0.375. The canvas then
    // reads x from 0.25 to 0.75 and y from 0.375 to 0.875.
    material.SetTextureOffset(Material::MAIN_TEXTURE,
                              (middle - size * 0.5f - (pictureMiddle - pictureSize * 0.5f)) / pictureSize);
}

void CustomSlushBowl::LoadStraw(const std::string& entityId) {
    const auto record = DataManager::Instance().GetPersistentData<SlushEntityData>(entityId);
    if (!record || record->StrawType().empty()) {
        return;
    }
    auto* assemble = Owner().GetComponentInChildren<AssembleController>(true);
    if (assemble == nullptr) {
        Log::Error("{}: the glass has no assemble controller to hold its straw", Owner().Path());
        return;
    }
    SceneObject* anchor = assemble->AssembledAnchor();
    // A glass drunk once more keeps the one straw it has.
    for (const BakingTouchableObject* touchable : anchor->GetComponentsInChildren<BakingTouchableObject>(true)) {
        // The record holds the template name, so the clone suffix has to come off before
        // comparing.
        if (TemplateName(touchable->Owner().Name()) == record->StrawType()) {
            return;
        }
    }
    // If the asset can't be loaded, the glass simply stays without a straw.
    if (SceneObject* straw = RecipeAssetsLoader::LoadAsset(record->StrawType(), STRAWS_FOLDER)) {
        straw->SetParent(anchor, false);
    }
}
