#pragma once

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/layers.h"

#include <string>
#include <string_view>

// How content spells the values that fit in an attribute. Each throws std::invalid_argument for text that is not one.
// A type of your own becomes a field type by declaring its ParseValue beside it.

void ParseValue(std::string_view text, bool& value);
void ParseValue(std::string_view text, int& value);
void ParseValue(std::string_view text, unsigned& value);
void ParseValue(std::string_view text, int64_t& value);
void ParseValue(std::string_view text, float& value);
void ParseValue(std::string_view text, double& value);
void ParseValue(std::string_view text, std::string& value);
void ParseValue(std::string_view text, Vector2& value);
void ParseValue(std::string_view text, Vector2Int& value);
/// "x,y,z", or "x,y" with z at 0.
void ParseValue(std::string_view text, Vector3& value);
void ParseValue(std::string_view text, Vector4& value);
/// Euler angles, or the one about z.
void ParseValue(std::string_view text, Quaternion& value);
/// "#rrggbb", "#rrggbbaa", or three or four channels from 0 to 1.
void ParseValue(std::string_view text, Color& value);
void ParseValue(std::string_view text, Color32& value);
/// "x,y,width,height".
void ParseValue(std::string_view text, Rect& value);
/// The centre, then the size.
void ParseValue(std::string_view text, Bounds& value);
void ParseValue(std::string_view text, LayerMask& value);

template <class T>
T Parsed(std::string_view text) {
    T value{};
    ParseValue(text, value);
    return value;
}
