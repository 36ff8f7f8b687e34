/*
 * Keeps a bowl's solid pieces in step with the ingredients added and hands the bowl's events on to
 * the current content. OnIngredientAdded turns a signed quantity into pieces: a loaded piece is
 * placed, filed under its ingredient type and then announced to the content, while removal takes
 * the newest piece of the type first. Mixing reaches the pieces, then the bowl's tint, then the
 * content. The current index decides which content gets these calls and how the bowl's liquid
 * ratio is rescaled for it. Liquids start a simmering loop, which mixing stops.
 */
#include "cooking/bowls/contents/bowl_content_controller.h"

#include "audio/audio_manager.h"
#include "cooking/bowls/bowl.h"
#include "cooking/bowls/contents/bowl_content.h"
#include "cooking/bowls/contents/special_ingredient.h"
#include "core/logging/deorvik.h"
#include "engine/scene/fields.h"
#include "recipe_engine/recipes/ingredient.h"
#include "recipe_engine/recipes/recipe_assets_loader.h"
#include "recipe_engine/recipes/recipe_manager.h"
#include "recipe_engine/recipes/recipe_step.h"

#include <algorithm>
#include <cmath>

using BakingEnums::eIngredientCategory;

namespace {

bool IsPieceCategory(eIngredientCategory category) {
    return category == eIngredientCategory::SOLID || category == eIngredientCategory::OTHER;
}

} // namespace

void BowlContentController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_BowlContents", m_BowlContents);
    fields.Add("m_SimmeringSFXLoop", m_SimmeringSFXLoop);
    fields.Add("m_LayerPath", m_LayerPath);
    fields.Add("m_NewIngredientZDifference", m_NewIngredientZDifference);
}

void BowlContentController::OnStart() {
    m_Bowl = GetComponent<Bowl>();
}

// Falls back on a lookup for calls that come before OnStart has filled m_Bowl. The result of that
// lookup is not stored.
Bowl* BowlContentController::FindBowl() const {
    return m_Bowl ? m_Bowl.Get() : GetComponent<Bowl>();
}

void BowlContentController::SetSubContainerIndex(int index) {
    // With 3 contents, 0 to 2 are kept, while -1 and 3 both become 0. With no contents the index
    // is 0 whatever is asked for.
    m_CurrentSubContainerIndex = index < 0 || index >= SubContainerCount() ? 0 : index;
}

BowlContent* BowlContentController::CurrentBowlContent() const {
    if (m_BowlContents.empty()) {
        return nullptr;
    }
    // Negative values are raised to 0 before the cast, which would otherwise turn them into huge
    // sizes. An index of 4 with 3 contents gives the last one, 2; the empty list has already
    // returned, so size() - 1 cannot wrap.
    const auto index =
        std::min(static_cast<size_t>(std::max(m_CurrentSubContainerIndex, 0)), m_BowlContents.size() - 1);
    return m_BowlContents[index].Get();
}

Transform* BowlContentController::TransferAnchor() const {
    const BowlContent* content = CurrentBowlContent();
    return content != nullptr ? content->TransferAnchor() : nullptr;
}

void BowlContentController::OnIngredientAdded(const Ingredient& ingredient, float quantity, bool isTransfer) {
    const eIngredientCategory category = ingredient.IngredientCategory();
    // A transfer creates or removes no pieces here; only a direct addition does.
    if (!isTransfer && IsPieceCategory(category)) {
        // Only whole units count, and the sign picks the direction: 2.7 adds two pieces, -1.5
        // removes one and 0.9 does nothing.
        const int count = static_cast<int>(std::trunc(std::abs(quantity)));
        for (int piece = 0; piece < count; ++piece) {
            if (quantity > 0.0f) {
                AddSpecialIngredient(ingredient);
            } else {
                RemoveSpecialIngredient(ingredient.IngredientType());
            }
        }
    }
    // Transferred liquids start the loop too, since this test ignores the transfer flag.
    if (category == eIngredientCategory::LIQUID) {
        PlaySimmeringSFXLoop();
    }
}

void BowlContentController::AddSpecialIngredient(const Ingredient& ingredient) {
    SpecialIngredient* piece = LoadSpecialIngredient(ingredient.IngredientType());
    // Without an asset to show, nothing is filed and the content hears nothing.
    if (piece == nullptr) {
        return;
    }
    // Placed before it is announced, so the content receives a piece that already has its parent
    // and local position.
    PositionSpecialIngredient(*piece);
    AddSpecialIngredientObject(ingredient.IngredientType(), *piece);
}

SpecialIngredient* BowlContentController::LoadSpecialIngredient(const std::string& ingredientType) {
    return RecipeAssetsLoader::LoadAssetItem<SpecialIngredient>(
        ingredientType, m_LayerPath.empty() ? std::string(DEFAULT_LAYER_PATH) : m_LayerPath);
}

void BowlContentController::PositionSpecialIngredient(SpecialIngredient& piece) {
    Transform& transform = piece.GetTransform();
    piece.Owner().SetParent(&Owner(), false);
    // The first piece lies at depth 0 and a later one is offset from the piece placed before it,
    // whatever its type. With the default step of -0.1 three pieces lie at 0, -0.1 and -0.2.
    const float depth =
        m_PreviouslyAddedSpecialIngredient
            ? m_PreviouslyAddedSpecialIngredient->GetTransform().LocalPosition().z + m_NewIngredientZDifference
            : 0.0f;
    transform.SetLocalPosition({0.0f, 0.0f, depth});
    // Remembered only after the depth has been worked out; set earlier, the piece would be offset
    // from itself.
    m_PreviouslyAddedSpecialIngredient = piece;
    transform.SetLocalRotation({});
    transform.SetLocalScale(Vector3(1.0f));
}

void BowlContentController::AddSpecialIngredientObject(const std::string& ingredientType, SpecialIngredient& piece) {
    std::vector<Ref<SpecialIngredient>>& pieces = m_SpecialIngredients[ingredientType];
    // Filing the same piece twice keeps one entry, so one removal is enough to take it out. The
    // content is told both times.
    if (std::ranges::find(pieces, Ref<SpecialIngredient>(piece)) == pieces.end()) {
        pieces.emplace_back(piece);
    }
    OnSpecialIngredientAdded(piece);
}

void BowlContentController::OnSpecialIngredientAdded(SpecialIngredient& piece) {
    if (BowlContent* content = CurrentBowlContent()) {
        content->OnSpecialIngredientAdded(piece);
    }
}

void BowlContentController::OnSpecialIngredientRemoved(SpecialIngredient& piece) {
    if (BowlContent* content = CurrentBowlContent()) {
        content->OnSpecialIngredientRemoved(piece);
    }
}

// Takes the newest piece of the type out of the table without destroying it; that is left to the
// caller. Returns null when the type has no entry or its last reference is empty.
SpecialIngredient* BowlContentController::RemoveSpecialIngredientObject(const std::string& ingredientType) {
    auto entry = m_SpecialIngredients.find(ingredientType);
    if (entry == m_SpecialIngredients.end()) {
        return nullptr;
    }
    std::vector<Ref<SpecialIngredient>>& pieces = entry.value();
    SpecialIngredient* piece = pieces.empty() ? nullptr : pieces.back().Get();
    if (!pieces.empty()) {
        pieces.pop_back();
    }
    // A type leaves the table with its last piece, so a key that remains has at least one entry.
    // The erase ends the life of the list that pieces refers to, which is why the piece was read
    // beforehand.
    if (pieces.empty()) {
        m_SpecialIngredients.erase(ingredientType);
    }
    return piece;
}

void BowlContentController::RemoveSpecialIngredient(const std::string& ingredientType) {
    SpecialIngredient* piece = RemoveSpecialIngredientObject(ingredientType);
    if (piece == nullptr) {
        return;
    }
    // By now the piece is out of the table, so a content that asks for the pieces no longer finds
    // it. It is still alive for this call and for OnRemove, and its whole object is destroyed
    // last.
    OnSpecialIngredientRemoved(*piece);
    piece->OnRemove();
    Destroy(&piece->Owner());
}

void BowlContentController::ClearSpecialIngredients() {
    // Types and counts are copied first because RemoveSpecialIngredient erases from the table,
    // which would upset a loop running over it. Two pieces of one type and one of another make
    // three removals, each with its usual notifications.
    std::vector<std::pair<std::string, size_t>> counts;
    for (const auto& [type, pieces] : m_SpecialIngredients) {
        counts.emplace_back(type, pieces.size());
    }
    for (const auto& [type, count] : counts) {
        for (size_t piece = 0; piece < count; ++piece) {
            RemoveSpecialIngredient(type);
        }
    }
    // RemoveSpecialIngredient is virtual, so this drops whatever an override may have left behind.
    m_SpecialIngredients.clear();
}

std::vector<SpecialIngredient*> BowlContentController::GetSpecialIngredients() const {
    // The caller gets a list of its own and can go on looping over it while pieces are added to
    // the table or taken out. Empty references are left out.
    std::vector<SpecialIngredient*> all;
    for (const auto& [type, pieces] : m_SpecialIngredients) {
        for (const Ref<SpecialIngredient>& piece : pieces) {
            if (piece) {
                all.push_back(piece.Get());
            }
        }
    }
    return all;
}

SpecialIngredient* BowlContentController::GetLastAddedSpecialIngredient(const std::string& ingredientType) const {
    const auto entry = m_SpecialIngredients.find(ingredientType);
    if (entry == m_SpecialIngredients.end() || entry->second.empty()) {
        return nullptr;
    }
    return entry->second.back().Get();
}

void BowlContentController::ResetSpecialIngredient(const std::string& ingredientType) {
    const auto entry = m_SpecialIngredients.find(ingredientType);
    if (entry == m_SpecialIngredients.end()) {
        return;
    }
    // Loops over a copy, so a Reset that changes the table cannot invalidate the iteration.
    for (const Ref<SpecialIngredient>& piece : std::vector(entry->second)) {
        if (piece) {
            piece->Reset();
        }
    }
}

void BowlContentController::ResetSpecialIngredientsFromPreviousStep() {
    const RecipeStep* previous = RecipeManager::Instance().GetPreviousRecipeStep();
    if (previous == nullptr) {
        Deorvik::LogError("*** BowlContentController: Previous step is null. If testing it's normal.");
        return;
    }
    for (const auto& [key, quantity] : previous->AddedItems()) {
        for (const SpecialIngredient* piece : GetSpecialIngredients()) {
            // The piece's m_ID is compared with the step's item key and then used as the table
            // key, so it has to equal the ingredient type that the piece was filed under.
            if (piece->m_ID == key) {
                ResetSpecialIngredient(piece->m_ID);
            }
        }
    }
}

// Pieces that are not melting ones are ignored, so a bowl without any of those gives false.
// HasMelt turns true when the melt starts, not when its clip ends.
bool BowlContentController::ContainsMeltingIngredientUnmelt() const {
    return std::ranges::any_of(GetSpecialIngredients(), [](const SpecialIngredient* piece) {
        const auto* melting = dynamic_cast<const MeltingSpecialIngredient*>(piece);
        return melting != nullptr && !melting->HasMelt();
    });
}

void BowlContentController::OnMixingAction(float ratio) {
    // Pieces take the new ratio before the bowl updates its tint, so that update finds them
    // already mixed this far.
    for (SpecialIngredient* piece : GetSpecialIngredients()) {
        piece->OnMixed(ratio);
    }
    if (Bowl* bowl = FindBowl()) {
        bowl->UpdateAverageTint();
    }
    if (BowlContent* content = CurrentBowlContent()) {
        content->OnMixingAction(ratio);
    }
    StopSimmeringSFXLoop();
}

void BowlContentController::UpdateContentAverageTint(float liquidRatio, float solidRatio, const Color& tint) {
    BowlContent* content = CurrentBowlContent();
    if (content == nullptr) {
        return;
    }
    // A content that exists means the count is at least 1, so the division below is defined.
    const auto count = static_cast<float>(m_BowlContents.size());
    const auto index = static_cast<float>(m_CurrentSubContainerIndex);
    // Maps the current content's share of the bowl to 0..1. With 2 contents and a liquid ratio of
    // 0.75, index 1 gets (0.75 - 0.5) * 2 = 0.5. The result is not clamped: index 0 would get 1.5.
    // The solid ratio goes through unscaled.
    content->UpdateContentAverageTint((liquidRatio - index / count) * count, solidRatio, tint);
}

void BowlContentController::OnTransfer(bool isTransfering) {
    if (BowlContent* content = CurrentBowlContent()) {
        content->EnableTransfer(isTransfering);
    }
}

// Reaches every content, not just the current one, and leaves the pieces and the current index as
// they are.
void BowlContentController::Reset() {
    for (const Ref<BowlContent>& content : m_BowlContents) {
        if (content) {
            content->Reset();
        }
    }
}

Vector3 BowlContentController::GetBottomPosition() const {
    const BowlContent* content = CurrentBowlContent();
    return content != nullptr ? content->GetBottomPosition() : Vector3{};
}

float BowlContentController::GetBowlMinWidth() const {
    const BowlContent* content = CurrentBowlContent();
    return content != nullptr ? content->GetBowlMinWidth() : 0.0f;
}

void BowlContentController::PlaySimmeringSFXLoop() {
    const std::string tag(SIMMERING_TAG);
    // The tag identifies the loop, so adding more liquid while it plays does not start it again.
    if (m_SimmeringSFXLoop == nullptr || AudioManager::Instance().IsLoopingSFXPlaying(tag)) {
        return;
    }
    AudioManager::Instance().PlayLoopingSFX(tag, m_SimmeringSFXLoop, 1.0f, false);
}

void BowlContentController::StopSimmeringSFXLoop() {
    const std::string tag(SIMMERING_TAG);
    if (m_SimmeringSFXLoop == nullptr || !AudioManager::Instance().IsLoopingSFXPlaying(tag)) {
        return;
    }
    AudioManager::Instance().StopLoopingSFX(tag, true);
}

void BowlContentController::OnDestroy() {
    // Teardown sends no removal calls to the content or the pieces, unlike
    // RemoveSpecialIngredient.
    for (const auto& [type, pieces] : m_SpecialIngredients) {
        for (const Ref<SpecialIngredient>& piece : pieces) {
            Destroy(piece.Get());
        }
    }
    m_SpecialIngredients.clear();
    m_BowlContents.clear();
    // The audio manager may already be gone at teardown, so its existence is checked before
    // Instance() is used.
    if (m_SimmeringSFXLoop != nullptr && !AudioManager::IsInstanceNull()) {
        AudioManager::Instance().RemoveLoopingSFX(std::string(SIMMERING_TAG));
    }
    m_Bowl = nullptr;
    Component::OnDestroy();
}
