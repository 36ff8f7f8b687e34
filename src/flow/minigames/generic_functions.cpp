/*
 * Collects stateless helpers for placing characters, storing string lists, finding objects and
 * sprites by name, and showing messages. The placement functions build on one another: a drawn
 * height is tested against the characters that lie inside the zone. The two string list functions
 * are a pair and must agree on the comma format. The dialog and sign-language helpers act on
 * shared services, and the latter changes the narrators' delays in place.
 */
#include "flow/minigames/generic_functions.h"

#include "audio/narrators/baking_vo_controller.h"
#include "audio/narrators/sign_language_window.h"
#include "audio/narrators/vo_controller.h"
#include "core/singletons/core_services.h"
#include "engine/base/strings.h"
#include "engine/physics/collider.h"
#include "engine/platform/random.h"
#include "flow/navigation/flow_manager.h"
#include "flow/presentation/cameras/camera_manager.h"
#include "flow/presentation/sprites/orvik_sprite_atlas_data.h"
#include "input_ui/canvas/dialog_builder.h"
#include "localization/i_localization_service.h"
#include "native/device/hardware_manager.h"
#include "persistence/records/data_manager.h"
#include "persistence/save/save_manager.h"

#include <algorithm>

namespace GenericFunctions {

Vector3 GetAvailablePositionInSpawningZone(const Collider& zone, std::span<const Vector3> characterPositions) {
    constexpr int MAX_DRAWS = 100;
    const Bounds area = zone.WorldBounds();
    // Only the height is redrawn in the loop; x is drawn once and z stays one unit below the
    // zone's own. After 100 crowded draws the last height is kept, so the caller gets a position
    // even when it overlaps someone.
    Vector3 position(Random::Range(area.Min().x, area.Max().x), 0, zone.GetTransform().Position().z - 1);
    for (int draw = 0; draw < MAX_DRAWS; ++draw) {
        position.y = Random::Range(area.Min().y, area.Max().y);
        if (!IsNearOtherCharactersInZone(position.y, characterPositions, zone)) {
            break;
        }
    }
    return position;
}

bool IsNearOtherCharactersInZone(float y, std::span<const Vector3> characterPositions, const Collider& zone) {
    return std::ranges::any_of(characterPositions, [&](Vector3 position) {
        // Characters outside the zone do not block a height. The comparison is strict: with one
        // standing at y = 2, a height of 4.5 is taken (2.5 < 3) but 5 is free.
        return IsPointInZone(position, zone) && std::abs(position.y - y) < CHARACTER_DEPTH;
    });
}

bool IsPointInZone(Vector3 point, const Collider& zone) {
    const Bounds area = zone.WorldBounds();
    // The point takes the zone's own depth before the test, so only x and y decide.
    return area.Contains(WithZ(point, area.center.z));
}

bool IsCharacterInViewport(Vector3 position) {
    const Ref<Camera> camera = CameraManager::Instance().Item("WorldMap");
    const Vector3 point = camera->WorldToViewport(position);
    return point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
}

std::string ConvertStringArrayToString(std::span<const std::string> stringArray) {
    // The list "a", "b" becomes "a,b,", and an empty list becomes an empty string rather than a
    // lone comma.
    return stringArray.empty() ? std::string() : Strings::Join(stringArray, ",") + ",";
}

std::vector<std::string> ConvertStringToStringArray(std::string_view stringValue) {
    std::vector<std::string> parts = Strings::Split(stringValue, ',');
    // Dropping empty parts keeps the trailing comma from adding an element, so "a,b," reads back
    // as "a" and "b". An empty element does not survive being stored and read back.
    std::erase(parts, "");
    return parts;
}

void FindChildByName(SceneObject& parent, std::vector<SceneObject*>& result, std::string_view name) {
    for (SceneObject* object : parent.Subtree()) {
        if (Strings::Contains(object->Name(), name) && Strings::Contains(object->Name(), "_child")) {
            result.push_back(object);
        }
    }
}

std::string FindSpriteContainingName(const OrvikSpriteAtlasData& atlasData, std::string_view entityID) {
    for (const SpriteData& sprite : atlasData.SpriteDataList()) {
        // The first match in the list's order wins, even if a later name fits the id more closely.
        if (Strings::Contains(sprite.name, entityID)) {
            return sprite.name;
        }
    }
    return {};
}

bool IsCustomLowEndDevice() {
    const HardwareManager& hardware = HardwareManager::Instance();
    return hardware.IsLowEndDevice() || hardware.HardwareDeviceType() == DeviceType::iPhone4;
}

} // namespace GenericFunctions

void GenericFunctions::ShowMessageBox(const std::string& message, bool isLocalized) {
    ShowMessageBox(message, std::string(), isLocalized);
}

void GenericFunctions::ShowMessageBox(const std::string& message, const std::string& title, bool isLocalized) {
    const auto* localization = CoreServices::Get<ILocalizationService>();
    OrvikStudios::OrvikUI::DialogBuilder dialog;
    dialog.SetTitleText(title);
    // A key that has no text shows as itself.
    if (isLocalized && localization && localization->FindText(message)) {
        dialog.SetIsLocalized(true);
        dialog.SetMessageText(message);
        dialog.SetConfirmButtonText(std::string(CONFIRM_BUTTON_MSG_KEY));
    } else {
        // The message is shown as given, so the confirm label has to be looked up here, with its
        // key as the fallback. Without a localization service the label is not set at all.
        dialog.SetMessageText(message);
        if (localization) {
            dialog.SetConfirmButtonText(localization->GetText(CONFIRM_BUTTON_MSG_KEY, CONFIRM_BUTTON_MSG_KEY));
        }
    }
    dialog.Confirmed().Add(Callback<>::Unowned([] {
        // The flow is looked up when the button is pressed, not when the dialog is built, and the
        // press triggers nothing if there is none by then.
        if (FlowManager* flow = FlowManager::Find()) {
            flow->TriggerAction(FlowManager::FLOW_ACTION_CLOSE);
        }
    }));
    dialog.ShowDialog();
}

void GenericFunctions::ResetGameData() {
    DataManager::Instance().ClearAllData();
    SaveManager::Instance().SetWorldMapIntroCameraCount(0);
    ShowMessageBox("ResetCompleted_PopUp", true);
}

void GenericFunctions::SetVODelayForASL(bool initialization) {
    constexpr float ASL_VO_DELAY = 5.0f;
    const ISignLanguageWindow* window = SignLanguageWindow::Find();
    if (window == nullptr) {
        return;
    }
    float additionalDelay = 0.0f;
    if (window->UseVideoWindow()) {
        additionalDelay = ASL_VO_DELAY;
        if (!VOController::IsInstanceNull()) {
            VOController& narrator = VOController::Instance();
            // This adds to the current delay, so call it once per change of the setting: 1 second
            // becomes 6 and switching off brings back 1, while a second call with the window on
            // would give 11.
            narrator.SetDelayBetweenVOs(narrator.DelayBetweenVOs() + ASL_VO_DELAY);
        }
    } else {
        if (initialization) {
            return;
        }
        if (!VOController::IsInstanceNull()) {
            VOController& narrator = VOController::Instance();
            narrator.SetDelayBetweenVOs(std::max(0.0f, narrator.DelayBetweenVOs() - ASL_VO_DELAY));
        }
    }
    if (!BakingVOController::IsInstanceNull()) {
        // Here the extra delay is set outright, to 5 or 0, so repeating the call does not build
        // up.
        BakingVOController::Instance().SetAdditionalDelayBetweenVOs(additionalDelay);
    }
}
