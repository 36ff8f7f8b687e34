#pragma once

#include "cooking/appliances/appliance_tool.h"
#include "steps_finishing/dipping/dippable.h"

class OrvikSprite;

/// A tool that is dipped, such as a skewer or a spoon; its coating is drawn over it once it has been in the bowl.
class DippingTool : public ApplianceTool, public IDippable {
public:
    void Describe(Fields& fields) override;

    /// The coating keeps its own colours.
    void RevealDippingLayer(const Color& color) override;
    void HideDippingLayer() override;
    [[nodiscard]] bool IsDipped() const override;

protected:
    void OnDestroy() override;

private:
    Ref<Transform> m_ChunkContainer;
    Ref<OrvikSprite> m_Chunk;
};
