/*
 * Collects the renderers of a displayed object by name suffix and writes a colour with its lighter
 * and darker shades into their materials. Init fills m_ColorableObjects and SetColor walks it, so
 * a renderer added to the picture later stays untinted until Init runs again. The two derived
 * items apply their described colour on start and then switch dragging off.
 */
#include "trays/colors/color_scroll_data_item.h"

#include "core/colors/color_extensions.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace {

constexpr const char* BASE_COLOR = "_BaseColor";
constexpr const char* HIGHLIGHT_COLOR = "_HighlightColor";
constexpr const char* OUTLINE_COLOR = "_OutlineColor";
constexpr const char* MAIN_COLOR = "_Color";

} // namespace

void ColorScrollDataItem::Describe(Fields& fields) {
    DraggableScrollDataItem::Describe(fields);
    fields.Add("m_ColorableObjects", m_ColorableObjects);
    fields.Add("m_AutomaticShading", m_AutomaticShading);
    fields.Add("m_HighlightColor", m_HighlightColor);
    fields.Add("m_BaseColor", m_BaseColor);
    fields.Add("m_OutlineColor", m_OutlineColor);
    fields.Add("m_AutomaticShadingValue", m_AutomaticShadingValue);
}

void ColorScrollDataItem::OnDestroy() {
    DraggableScrollDataItem::OnDestroy();
    m_ColorableObjects.clear();
}

void ColorScrollDataItem::Init() {
    // Cleared before the search so that a second Init does not list a renderer twice; with nothing
    // to display the list stays empty.
    m_ColorableObjects.clear();
    if (m_ToBeDisplayed) {
        FindAllColorableObjects(*m_ToBeDisplayed);
    }
}

void ColorScrollDataItem::FindAllColorableObjects(SceneObject& parent) {
    // The suffix test is case-sensitive. A match without a renderer is passed over, but its
    // children are still searched.
    if (parent.Name().ends_with(GRAYSCALE_STRING)) {
        if (auto* renderer = parent.GetComponent<Renderer>()) {
            m_ColorableObjects.emplace_back(renderer);
        }
    }
    for (SceneObject* child : parent.Children()) {
        FindAllColorableObjects(*child);
    }
}

void ColorScrollDataItem::SetColor(const Color& color, bool affectAlpha) {
    for (Renderer* renderer : m_ColorableObjects) {
        Material* material = renderer != nullptr && renderer->SharedMaterial() ? renderer->OwnMaterial() : nullptr;
        if (material == nullptr) {
            continue;
        }
        // Read before the material is changed; a material without "_Color" counts as opaque.
        const float ownAlpha = material->HasProperty(MAIN_COLOR) ? material->MainColor().a : 1.0f;
        const auto keepAlpha = [&](const Color& shade) { return affectAlpha ? shade : shade.WithAlpha(ownAlpha); };
        const Color base = keepAlpha(color);
        // Automatic shades start from base, which already has the right alpha; the fixed colours
        // have to go through keepAlpha themselves.
        const Color highlight =
            m_AutomaticShading ? ColorExtensions::Lighten(base, m_AutomaticShadingValue) : keepAlpha(m_HighlightColor);
        const Color outline =
            m_AutomaticShading ? ColorExtensions::Darken(base, m_AutomaticShadingValue) : keepAlpha(m_OutlineColor);
        // "_BaseColor" alone decides that the three-colour set is written; "_Color" is the
        // fallback for materials without it.
        if (material->HasProperty(BASE_COLOR)) {
            material->SetColor(BASE_COLOR, base);
            material->SetColor(HIGHLIGHT_COLOR, highlight);
            material->SetColor(OUTLINE_COLOR, outline);
        } else if (material->HasProperty(MAIN_COLOR)) {
            material->SetMainColor(base);
        }
    }
    m_BaseColor = color;
}

void ColoringStepScrollDataItem::Describe(Fields& fields) {
    ColorScrollDataItem::Describe(fields);
    fields.Add("m_BrushTexture", m_BrushTexture, Required);
    fields.Add("m_BrushScale", m_BrushScale);
    fields.Add("m_BrushType", m_BrushType);
}

void ColoringStepScrollDataItem::OnStart() {
    ColorScrollDataItem::OnStart();
    SetColor(m_BaseColor, true);
    // DraggableItemContainer reads this flag and then leaves the touch to the plain ItemContainer
    // handling, so the item cannot be pulled out of its list.
    m_IsDraggable = false;
}

void WheelDataItem::Describe(Fields& fields) {
    ColorScrollDataItem::Describe(fields);
    fields.Add("m_Highlight", m_Highlight);
}

void WheelDataItem::OnStart() {
    ColorScrollDataItem::OnStart();
    SetColor(m_BaseColor, true);
    m_IsDraggable = false;
}

void WheelDataItem::HighlightItem(bool enable) {
    ColorScrollDataItem::HighlightItem(enable);
    if (m_Highlight) {
        m_Highlight->SetActive(enable);
    }
}
