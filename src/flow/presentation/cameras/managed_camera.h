#pragma once

#include "engine/scene/component.h"

/// Keeps the camera beside it in the camera manager's registry.
class ManagedCamera : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::string m_CameraName;
};
