#pragma once

#include "engine/scene/component.h"

class Renderer;

/// Keeps the clipping line of a mixture's materials at the mixture's top, every frame.
class AdjustContentClipping : public Component {
public:
    static constexpr const char* POSITION_MAX = "_PositionMax";
    static constexpr const char* POSITION_TOP = "_PositionTop";

    void Describe(Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    std::vector<Ref<Renderer>> m_UpdatableRenderers;
    Ref<SceneObject> m_MixtureTop;
};
