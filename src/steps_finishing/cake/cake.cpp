/*
 * Saves a decorated cake as a numbered record with pictures beside it, and rebuilds such a cake
 * from them. The slot number picked at the start of a save names the record and the picture files
 * alike, so loading needs just the entity id to find them. Whether the recipe's current step is
 * the eating one decides how much is rewritten: a new cake also clears what its slot held before,
 * while a cake being eaten leaves alone what it cannot supply itself. On loading, both canvas
 * pictures must be in place before the sprinkles canvas is initialized.
 */
#include "steps_finishing/cake/cake.h"

#include "core/display/image_manager.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"
#include "native/utilities/utils.h"
#include "persistence/records/data_manager.h"
#include "recipe_engine/photos/baking_photo_manager.h"
#include "recipe_engine/recipes/recipe_assets_loader.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "steps_finishing/cake/cake_entity_data.h"
#include "steps_finishing/decorating/sprinkles_canvas.h"
#include "steps_preparation/adding/recipe_item_anchor.h"
#include "trays/draggable/dropped_item.h"
#include "worldmap/entities/eatable_cake_entities_data.h"

namespace {

constexpr const char* PLATE_NAME = "Plate";

/// A decoration the child added was kept with its picture.
bool IsKept(const std::optional<std::vector<std::string>>& addedItems) {
    // A list that was never set and a list that is empty both count as nothing kept.
    return addedItems && !addedItems->empty();
}

// The quantities are dropped: the record tells which items were added, not how many.
std::vector<std::string> AddedItemIds(const RecipeStep& step) {
    std::vector<std::string> ids;
    for (const auto& [id, quantity] : step.AddedItems()) {
        ids.push_back(id);
    }
    return ids;
}

// Without a current step the answer is false, so the save is handled as that of a new cake.
bool IsSavedAgainWhileEaten() {
    const RecipeStep* step = RecipeManager::Instance().GetCurrentRecipeStep();
    return step != nullptr && step->StepName() == Cake::EAT_STEP;
}

// Saving and loading both build their names here, so they stay the same: "Icing" with index "2"
// gives Icing2.png.
std::string PictureName(std::string_view kind, const std::string& index) {
    return std::string(kind) + index + ".png";
}

} // namespace

// The map object's id, the eaten flag and the map texture are left out: they are set while the
// game runs, by setters or by the picture routine.
void Cake::Describe(Fields& fields) {
    Dessert::Describe(fields);
    fields.Add("m_CakeID", m_CakeID);
    fields.Add("m_IcingCanvasRenderer", m_IcingCanvasRenderer);
    fields.Add("m_SprinklesCanvasRenderer", m_SprinklesCanvasRenderer);
    fields.Add("m_IcingHint", m_IcingHint);
    fields.Add("m_SprinklesHint", m_SprinklesHint);
    fields.Add("m_EatablePartsAnchor", m_EatablePartsAnchor);
}

void Cake::OnDestroy() {
    // The picture routine writes to a member after its wait, so it must be stopped before the base
    // class goes.
    StopAllRoutines();
    Dessert::OnDestroy();
}

std::string Cake::PictureFolder() {
    // PICTURE_FOLDER brings its own slash at both ends, so no separator is added.
    return Utils::PersistentDataPath() + PICTURE_FOLDER;
}

std::string Cake::SlotIndex() const {
    // A cake being eaten goes back to the slot it came from, whose number ends its id:
    // CakeEntityObject3 gives 3. The check for an empty id is needed because size() - 1 would wrap
    // around.
    if (IsSavedAgainWhileEaten() && !m_WorldMapObjectId.empty()) {
        return m_WorldMapObjectId.substr(m_WorldMapObjectId.size() - 1);
    }
    // Any other cake gets its slot from the counter record, or slot 0 when there is no such
    // record.
    const auto counter =
        DataManager::Instance().GetPersistentData<EatableCakeEntitiesData>(EatableCakeEntitiesData::RECORD_KEY);
    return std::to_string(counter ? counter->NextEatableCakeIndex() : 0);
}

void Cake::Save() {
    // Asked for once, so that the record, the decoration pictures and the map picture share one
    // number.
    const std::string index = SlotIndex();
    // An eaten cake keeps the picture it was saved with: the map shows it no more, and its object is hidden by then.
    if (!IsSavedAgainWhileEaten()) {
        StartRoutine(TakePictureForWolrdMap(index));
    }
    const auto record = DataManager::Instance().GetPersistentData<CakeEntityData>(ENTITY_PREFIX + index);
    if (!record) {
        return;
    }
    record->SetCakeType(m_CakeID);
    SaveDecorations(*record, index);
    SaveCandles(*record);
    // A cake rebuilt at its table was given its colour from the record; a new cake of the place has its own, or none.
    record->SetCakeColor(DessertColors().empty() ? std::nullopt : std::optional(DessertMainColor()));
    // A cake rebuilt at its table carries its treats as plain pictures, and its record has them already.
    if (!IsSavedAgainWhileEaten()) {
        record->SetTreats(TreatsOnCake());
    }
    record->SetEated(m_Eated);
    // Comes last, so the record is flagged as changed when all its fields are filled.
    record->SetIsDirty(true);
}

// A step that is in the recipe decides what is written, even if nothing was added in it: the list
// is then empty, which Load takes as no kept picture. Without the step, a new cake empties the
// list and deletes the slot's picture, and a cake being eaten leaves both as they are.
void Cake::SaveDecorations(CakeEntityData& record, const std::string& index) const {
    const Recipe* recipe = RecipeManager::Instance().GetRecipe();
    const RecipeStep* sprinkles = recipe != nullptr ? recipe->GetRecipeStep(SPRINKLES_STEP) : nullptr;
    const RecipeStep* icing = recipe != nullptr ? recipe->GetRecipeStep(ICING_STEP) : nullptr;
    // A new cake without a decoration must not show the one that the place's earlier cake had.
    const bool keepsEarlier = IsSavedAgainWhileEaten();
    if (sprinkles != nullptr) {
        record.SetSprinkles(AddedItemIds(*sprinkles));
        SaveCanvasPicture(m_SprinklesCanvasRenderer, PictureName(SPRINKLES_PICTURE, index));
    } else if (!keepsEarlier) {
        record.SetSprinkles({});
        ImageManager::DeleteFileFromDisk(PictureFolder(), PictureName(SPRINKLES_PICTURE, index));
    }
    if (icing != nullptr) {
        record.SetIcingColors(AddedItemIds(*icing));
        SaveCanvasPicture(m_IcingCanvasRenderer, PictureName(ICING_PICTURE, index));
    } else if (!keepsEarlier) {
        record.SetIcingColors({});
        ImageManager::DeleteFileFromDisk(PictureFolder(), PictureName(ICING_PICTURE, index));
    }
}

// Anchors and candles match by number: the first anchor found is candle 0. A cake with fewer than
// three anchors is treated as having no candle places at all, so a new one clears the three
// entries and one being eaten keeps those in the record.
void Cake::SaveCandles(CakeEntityData& record) const {
    const std::vector<RecipeItemAnchor*> anchors = Owner().GetComponentsInChildren<RecipeItemAnchor>(true);
    if (anchors.size() < CakeEntityData::NB_CANDLES_ON_CAKE) {
        if (!IsSavedAgainWhileEaten()) {
            for (int candle = 0; candle < CakeEntityData::NB_CANDLES_ON_CAKE; ++candle) {
                record.SetCandle(candle, std::nullopt);
            }
        }
        return;
    }
    for (int candle = 0; candle < CakeEntityData::NB_CANDLES_ON_CAKE; ++candle) {
        const RecipeItemAnchor& anchor = *anchors.at(candle);
        // An empty anchor is written as none, which also wipes a candle that the slot's earlier
        // cake had there.
        record.SetCandle(candle, anchor.Item() != nullptr ? std::optional(anchor.ItemId()) : std::nullopt);
    }
}

std::vector<CakeTreat> Cake::TreatsOnCake() const {
    std::vector<CakeTreat> treats;
    const SceneObject* anchor = DecorativeAnchor();
    if (anchor == nullptr) {
        return treats;
    }
    // The decorating step leaves each treat, with the size and turn the child gave it, right on this anchor.
    for (const SceneObject* child : anchor->Children()) {
        const auto* treat = child->GetComponent<DroppedItem>();
        // The id is what LoadTreats finds the asset by, so a child without one cannot be kept. The
        // holders that LoadTreats creates are given no DroppedItem, which is why Save does not ask
        // for the treats of a cake being eaten.
        if (treat == nullptr || treat->ItemId().empty()) {
            continue;
        }
        const Transform& transform = child->GetTransform();
        // These values are relative to the anchor, so they can be set back on a cake that stands
        // elsewhere or has another size.
        treats.push_back({.itemId = treat->ItemId(),
                          .localPosition = transform.LocalPosition(),
                          .angle = transform.LocalAngle(),
                          .localScale = transform.LocalScale()});
    }
    return treats;
}

// The picture is the main texture of the canvas material, the same place that LoadCanvasPicture
// fills. Without a renderer, material or texture nothing is written, and a file already there
// stays.
void Cake::SaveCanvasPicture(Renderer* canvasRenderer, const std::string& fileName) {
    const Material* material = canvasRenderer != nullptr ? canvasRenderer->SharedMaterial().get() : nullptr;
    const std::shared_ptr<Texture> texture = material != nullptr ? material->MainTexture() : nullptr;
    if (!texture) {
        Log::Warning("** Cake SaveCanvasPicture: there is no canvas picture for {}", fileName);
        return;
    }
    ImageManager::SaveTextureToDisk(PictureFolder(), fileName, *texture);
}

// The index is taken by value because the routine goes on after Save has returned and its own
// string is gone.
Routine Cake::TakePictureForWolrdMap(std::string index) {
    const int dessertLayer = Layers::Named(DESSERT_LAYER);
    for (Renderer* renderer : Owner().GetComponentsInChildren<Renderer>(true)) {
        // The photo is asked for the dessert layer alone, so the whole cake is moved there and the
        // plate is not.
        if (renderer->Owner().Name() != PLATE_NAME) {
            renderer->Owner().SetLayer(dessertLayer);
        }
    }
    co_await EndOfFrame();
    m_WorldMapTexture = BakingPhotoManager::Instance().TakeDessertPhoto(
        WORLD_MAP_PICTURE_SIZE, WORLD_MAP_PICTURE_SIZE, WORLD_MAP_CAKE_NAME, LayerMask::Only(dessertLayer));
    if (m_WorldMapTexture) {
        ImageManager::SaveTextureToDisk(PictureFolder(), PictureName(ENTITY_PREFIX, index), *m_WorldMapTexture);
    }
}

// A missing record, or one without a cake type, leaves the cake as it stands.
void Cake::Load(const std::string& entityId) {
    const auto record = DataManager::Instance().GetPersistentData<CakeEntityData>(entityId);
    if (!record || record->CakeType().empty() || entityId.empty()) {
        return;
    }
    // The same last character that SlotIndex reads: CakeEntityObject2 gives 2, and so
    // Sprinkles2.png and Icing2.png.
    const std::string index = entityId.substr(entityId.size() - 1);
    RevealCake();
    if (record->CakeColor()) {
        ApplyDessertColor(*record->CakeColor());
    }
    LoadCanvasPicture(m_SprinklesCanvasRenderer, PictureName(SPRINKLES_PICTURE, index), IsKept(record->Sprinkles()));
    LoadCanvasPicture(m_IcingCanvasRenderer, PictureName(ICING_PICTURE, index), IsKept(record->IcingColors()));
    // Must follow both pictures, so that the canvas starts from the loaded icing and not from the
    // surface's own texture.
    MaskSprinklesWithIcing();
    LoadCandles(*record);
    LoadTreats(*record);
}

void Cake::MaskSprinklesWithIcing() {
    // The sprinkles show only where there is icing: without the icing's picture they would not show at all.
    if (auto* canvas =
            m_SprinklesCanvasRenderer ? m_SprinklesCanvasRenderer->GetComponent<SprinklesCanvas>() : nullptr) {
        canvas->Initialize();
    }
}

// Each candle returns to the anchor of its number. One without an id, an anchor or an asset is
// skipped, and the others are still placed.
void Cake::LoadCandles(const CakeEntityData& record) {
    const std::vector<RecipeItemAnchor*> anchors = Owner().GetComponentsInChildren<RecipeItemAnchor>(true);
    for (int candle = 0; candle < CakeEntityData::NB_CANDLES_ON_CAKE; ++candle) {
        const std::optional<std::string>& candleId = record.Candle(candle);
        if (!candleId || candleId->empty() || candle >= static_cast<int>(anchors.size())) {
            continue;
        }
        SceneObject* candleObject = RecipeAssetsLoader::LoadAsset(*candleId, CANDLES_FOLDER);
        if (candleObject == nullptr) {
            Log::Warning("Could not find asset : {}", *candleId);
            continue;
        }
        anchors.at(candle)->SetItem(*candleId, *candleObject);
    }
}

void Cake::LoadTreats(const CakeEntityData& record) {
    SceneObject* anchor = DecorativeAnchor();
    if (anchor == nullptr) {
        return;
    }
    for (const CakeTreat& treat : record.Treats()) {
        const std::string path = TREATS_FOLDER + treat.itemId;
        // Asking first whether the asset exists lets a treat that is gone be logged and skipped
        // while the rest still load.
        const SceneObject* original = Assets::Exists(path) ? Assets::LoadTemplate(path) : nullptr;
        if (original == nullptr) {
            Log::Warning("Could not find asset : {}", treat.itemId);
            continue;
        }
        // As the decorating step holds a treat: a holder that is placed, sized and turned, with the picture inside.
        SceneObject& holder = SceneObject::Create(treat.itemId, anchor);
        holder.GetTransform().SetLocalPosition(treat.localPosition);
        holder.GetTransform().SetLocalAngle(treat.angle);
        holder.GetTransform().SetLocalScale(treat.localScale);
        SceneObject& picture = Instantiate(*original, &holder);
        // The template may bring an offset of its own, which would shift the treat: the holder
        // alone gives the position.
        picture.GetTransform().SetLocalPosition({});
    }
}

// The file is tried even when isKept is false; the flag is only handed on to the loader.
void Cake::LoadCanvasPicture(Renderer* canvasRenderer, const std::string& fileName, bool isKept) {
    Material* material = canvasRenderer != nullptr ? canvasRenderer->OwnMaterial() : nullptr;
    if (material == nullptr) {
        return;
    }
    // A missing picture shows nothing, rather than the surface's own texture.
    std::shared_ptr<Texture> picture = ImageManager::LoadTextureFromDisk(PictureFolder(), fileName, isKept);
    material->SetMainTexture(picture ? std::move(picture) : std::make_shared<RenderTexture>(1, 1));
}

void Cake::RevealCake() {
    if (!Owner().IsActiveSelf()) {
        Owner().SetActive(true);
    }
}

// A cake that already has an id stays in view.
void Cake::HideCake() {
    if (m_CakeID.empty()) {
        Owner().SetActive(false);
    }
}

void Cake::SetIcingSprites(const std::string& cakeID) {
    if (Material* material = m_IcingHint ? m_IcingHint->OwnMaterial() : nullptr) {
        material->SetTexture("_MainTex", Assets::Load<Texture>(HINT_PATH + cakeID));
    }
}

// The mask goes into a slot apart from the main texture, which holds the sprinkles themselves. The
// hint is the same texture that SetIcingSprites uses, and a surface that is not set is passed
// over.
void Cake::SetSprinklesSprites(const std::string& cakeID) {
    if (Material* material = m_SprinklesCanvasRenderer ? m_SprinklesCanvasRenderer->OwnMaterial() : nullptr) {
        material->SetTexture("_MaskTex", Assets::Load<Texture>(MASK_PATH + cakeID));
    }
    if (Material* material = m_SprinklesHint ? m_SprinklesHint->OwnMaterial() : nullptr) {
        material->SetTexture("_MainTex", Assets::Load<Texture>(HINT_PATH + cakeID));
    }
}
