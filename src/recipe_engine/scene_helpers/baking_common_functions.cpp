/*
 * Provides one shared component, created on first use, that shows a checkmark and native messages.
 * ShowCheckmark keeps the caller's callback and gives the checkmark its own handler, which removes
 * the object and then runs the callback. The message methods are static and need no instance.
 */
#include "recipe_engine/scene_helpers/baking_common_functions.h"

#include "core/singletons/core_services.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "flow/feedback/checkmark.h"
#include "localization/i_localization_service.h"
#include "native/utilities/utils.h"
#include "recipe_engine/recipes/recipe_assets_loader.h"

namespace {

Ref<BakingCommonFunctions>& Stored() {
    return PerApp<Ref<BakingCommonFunctions>>::Get();
}

} // namespace

BakingCommonFunctions& BakingCommonFunctions::Instance() {
    if (!Stored()) {
        Stored() = SceneObject::Create("BakingCommonFunctions").AddComponent<BakingCommonFunctions>();
    }
    return *Stored();
}

// Looks without creating anything, unlike Instance(), so it suits code that runs during teardown.
bool BakingCommonFunctions::IsInstanceNull() {
    const Ref<BakingCommonFunctions>* stored = PerApp<Ref<BakingCommonFunctions>>::Find();
    return stored == nullptr || !*stored;
}

void BakingCommonFunctions::OnDestroy() {
    // Only the registered instance clears the slot; another one being destroyed must not
    // unregister it.
    if (Stored() == this) {
        Stored() = nullptr;
    }
    m_OnCheckMarkDisappeared = {};
}

void BakingCommonFunctions::ShowCheckmark(Vector3 position, const OnCheckMarkDisappeared& callback,
                                          std::string_view templateSuffix) {
    if (m_Checkmark) {
        DestroyNow(&m_Checkmark->Owner());
    }
    m_Checkmark = RecipeAssetsLoader::LoadAssetItem<Checkmark>(fmt::format("{}{}", CHECKMARK_KEY, templateSuffix));
    if (!m_Checkmark) {
        Log::Error("m_Checkmark is null. ({})", Owner().Path());
        m_OnCheckMarkDisappeared = {};
        callback();
        return;
    }
    m_Checkmark->GetTransform().SetPosition(position);
    m_OnCheckMarkDisappeared = callback;
    m_Checkmark->Show({this, &BakingCommonFunctions::OnCheckmarkDisappeared});
}

void BakingCommonFunctions::OnCheckmarkDisappeared() {
    // Taken first, since the callback may show the next checkmark.
    const OnCheckMarkDisappeared callback = std::exchange(m_OnCheckMarkDisappeared, {});
    if (m_Checkmark) {
        Destroy(&m_Checkmark->Owner());
    }
    // Cleared before the callback runs: if the callback shows another checkmark, clearing
    // afterwards would drop the reference to the new one.
    m_Checkmark = nullptr;
    callback();
}

void BakingCommonFunctions::ShowNoWifiPopup() {
    ShowMessage(NO_INTERNET_POPUP_KEY);
}

void BakingCommonFunctions::ShowPhotosRestrictedPopup() {
    ShowMessage(PHOTO_RESTRICTION_KEY);
}

void BakingCommonFunctions::ShowMessage(const char* key) {
    const auto* localization = CoreServices::Get<ILocalizationService>();
    // The key doubles as the fallback text; without a localization service the message is empty.
    const std::string message = localization != nullptr ? localization->GetText(key, key) : std::string();
    Utils::ShowNativePopup("", message, OK_KEY, {}, nullptr, true);
}
