#pragma once

#include "engine/math/vectors.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Collider;
class Entity;
class OrvikSpriteAtlasData;
class SceneObject;

/// Small helpers that several parts of the game share.
namespace GenericFunctions {

inline constexpr std::string_view CONFIRM_BUTTON_MSG_KEY = "CONFIRM_BUTTON_MSG";
inline constexpr float CHARACTER_DEPTH = 3.0f;

/// A place in the zone at a height that no character in it has; in a full zone, any place.
Vector3 GetAvailablePositionInSpawningZone(const Collider& zone, std::span<const Vector3> characterPositions);
bool IsNearOtherCharactersInZone(float y, std::span<const Vector3> characterPositions, const Collider& zone);
bool IsPointInZone(Vector3 point, const Collider& zone);
/// Of the map's camera.
bool IsCharacterInViewport(Vector3 position);

/// Each element is followed by a comma.
std::string ConvertStringArrayToString(std::span<const std::string> stringArray);
std::vector<std::string> ConvertStringToStringArray(std::string_view stringValue);

/// Appends every object, from the parent down, whose name holds both `name` and "_child".
void FindChildByName(SceneObject& parent, std::vector<SceneObject*>& result, std::string_view name);
/// Empty when there is none.
std::string FindSpriteContainingName(const OrvikSpriteAtlasData& atlasData, std::string_view entityID);
bool IsCustomLowEndDevice();
/// A standard dialog with one confirm button, which closes it. A localized message is a key.
void ShowMessageBox(const std::string& message, bool isLocalized = false);
/// The same, under a title in the same form as the message.
void ShowMessageBox(const std::string& message, const std::string& title, bool isLocalized);
/// Forgets every map record and the intro's count, then says so in a dialog.
void ResetGameData();
/// While the sign-language window is on, the narrators leave it time to sign between lines. At start-up
/// (`initialization`) a setting that is off has nothing to take away.
void SetVODelayForASL(bool initialization = false);

} // namespace GenericFunctions
