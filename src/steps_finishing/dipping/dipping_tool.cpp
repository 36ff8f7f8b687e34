/*
 * Shows and hides a tool's coating by switching the object that holds m_Chunk on and off. No
 * separate flag is kept, so IsDipped reads that object's state.
 */
#include "steps_finishing/dipping/dipping_tool.h"

#include "engine/scene/fields.h"
#include "flow/presentation/sprites/orvik_sprite.h"

void DippingTool::Describe(Fields& fields) {
    ApplianceTool::Describe(fields);
    fields.Add("m_ChunkContainer", m_ChunkContainer);
    fields.Add("m_Chunk", m_Chunk, Required);
}

void DippingTool::RevealDippingLayer(const Color& color) {
    if (m_Chunk) {
        m_Chunk->Owner().SetActive(true);
    }
}

void DippingTool::HideDippingLayer() {
    if (m_Chunk) {
        m_Chunk->Owner().SetActive(false);
    }
}

bool DippingTool::IsDipped() const {
    // Also false while a parent is inactive, even after RevealDippingLayer.
    return m_Chunk && m_Chunk->Owner().IsActiveInHierarchy();
}

void DippingTool::OnDestroy() {
    ApplianceTool::OnDestroy();
    m_Chunk = nullptr;
}
