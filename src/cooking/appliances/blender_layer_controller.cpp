/*
 * Builds the pile of ingredient layers in a jug and decides when it is full. AddLayer appends the
 * piece, PositionLastLayer rests its box on the nearest boxed layer below, and CheckReachedTop
 * compares the result with the upper anchor. Passing that anchor latches m_IsTopReached, after
 * which PositionLastLayer empties layers instead of placing them. The list order is the stacking
 * order, bottom first.
 */
#include "cooking/appliances/blender_layer_controller.h"

#include "cooking/appliances/blender_layer.h"
#include "engine/scene/fields.h"

void BlenderLayerController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_LayerOverlapFactor", m_LayerOverlapFactor);
    fields.Add("m_DepthBTWLayers", m_DepthBTWLayers);
    fields.Add("m_MinLayer", m_MinLayer, Required);
    fields.Add("m_MaxLayer", m_MaxLayer, Required);
}

void BlenderLayerController::OnDestroy() {
    m_Layers.clear();
    m_MinLayer = nullptr;
    m_MaxLayer = nullptr;
}

void BlenderLayerController::ShowLayers() {
    // A copy is walked so that a change to m_Layers during Show cannot invalidate the loop.
    for (const Ref<BlenderLayer>& layer : std::vector(m_Layers)) {
        if (layer) {
            layer->Show();
        }
    }
}

void BlenderLayerController::HideLayers(float ratio) {
    for (const Ref<BlenderLayer>& layer : std::vector(m_Layers)) {
        if (layer && layer->DissapearOnBlending()) {
            layer->Hide(ratio);
        }
    }
}

void BlenderLayerController::OnSpecialIngredientAdded(SpecialIngredient& piece) {
    if (dynamic_cast<BlenderLayer*>(&piece)) {
        AddLayer(piece);
    }
}

void BlenderLayerController::OnSpecialIngredientRemoved(SpecialIngredient& piece) {
    if (auto* layer = dynamic_cast<BlenderLayer*>(&piece)) {
        RemoveLayer(*layer);
    }
}

Vector3 BlenderLayerController::GetLastLayerPosition() const {
    for (auto layer = m_Layers.rbegin(); layer != m_Layers.rend(); ++layer) {
        if (*layer) {
            return (*layer)->Owner().GetTransform().Position();
        }
    }
    return m_MinLayer ? m_MinLayer->Position() : Owner().GetTransform().Position();
}

bool BlenderLayerController::IsExceedingOnAdd(float layerHeight) const {
    if (m_IsTopReached) {
        return true;
    }
    const BlenderLayer* last = GetLastLayerContainingCollider(-1);
    if (!last) {
        return false;
    }
    // The overlap is not deducted: with the limit at 5, a top of 4.2 and a height of 1 count as
    // exceeding.
    return m_MaxLayer->Position().y < last->BoxTop() + layerHeight;
}

void BlenderLayerController::AddLayer(SpecialIngredient& piece) {
    auto& layer = dynamic_cast<BlenderLayer&>(piece);
    m_Layers.emplace_back(&layer);
    layer.Owner().SetParent(&Owner());
    // The layer has to be in the list first, since positioning looks it up there; the reveal
    // starts once it is in place.
    PositionLastLayer();
    layer.OnDropped();
}

void BlenderLayerController::RemoveLayer(BlenderLayer& layer) {
    const int index = IndexOf(layer);
    if (index >= 0) {
        m_Layers.erase(m_Layers.begin() + index);
    }
    OnLayerRemoved();
}

int BlenderLayerController::IndexOf(const BlenderLayer& layer) const {
    for (size_t index = 0; index < m_Layers.size(); ++index) {
        if (m_Layers[index].Get() == &layer) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

BlenderLayer* BlenderLayerController::GetLastLayerContainingCollider(int startingFromIndex) const {
    const int last = static_cast<int>(m_Layers.size()) - 1;
    // An empty list gives -1 here, so the loop is skipped and null is returned.
    const int start = startingFromIndex < 0 ? last : std::min(startingFromIndex, last);
    for (int index = start; index >= 0; --index) {
        BlenderLayer* layer = m_Layers[static_cast<size_t>(index)].Get();
        if (layer && layer->Box()) {
            return layer;
        }
    }
    return nullptr;
}

void BlenderLayerController::PositionLastLayer() {
    BlenderLayer* layer = GetLastLayerContainingCollider(-1);
    if (!layer) {
        return;
    }
    if (m_IsTopReached) {
        layer->RemoveContent();
        return;
    }
    Vector3 base = m_MinLayer ? m_MinLayer->Position() : Owner().GetTransform().Position();
    // Puts the box's bottom on the base: height 2 and centre offset 0.3 raise the transform by
    // 0.7.
    float offset = layer->BoxHeight() / 2.0f - layer->BoxCenterOffset();
    if (m_Layers.size() >= 2) {
        const int below = IndexOf(*layer) - 1;
        // Index -1 would make the search start from the top again, so the bottom layer is handled
        // apart.
        const BlenderLayer* previous = below >= 0 ? GetLastLayerContainingCollider(below) : nullptr;
        if (previous) {
            base.y = previous->BoxTop();
            const float overlap = previous->BoxHeight() * m_LayerOverlapFactor;
            // A layer no taller than the overlap is not sunk, or it would vanish into the one
            // below: at overlap 0.2 a height of 0.5 sinks, 0.15 does not.
            if (overlap < layer->BoxHeight()) {
                offset -= overlap;
            }
        }
    }
    const float depth = base.z - m_DepthBTWLayers * static_cast<float>(m_Layers.size() - 1);
    layer->Owner().GetTransform().SetPosition({base.x, base.y + offset, depth});
    CheckReachedTop();
}

void BlenderLayerController::CheckReachedTop() {
    BlenderLayer* layer = GetLastLayerContainingCollider(-1);
    if (!layer) {
        return;
    }
    if (m_MaxLayer->Position().y < layer->BoxTop()) {
        m_IsTopReached = true;
        layer->RemoveContent();
    }
}
