#pragma once

#include "engine/scene/component.h"

/// One of the looks of a step's scene. Step kinds add their anchors and tools to it.
class SceneSetup : public Component {
public:
    virtual void EnableBackground(bool isEnabled);

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { EnableBackground(true); }
    void OnDisable() override { EnableBackground(false); }

private:
    Ref<SceneObject> m_Background;
};
