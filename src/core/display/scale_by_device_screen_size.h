#pragma once

#include "engine/scene/component.h"

struct ScaleByDeviceScreenSizeData {
    void Describe(Fields& fields);

    std::string m_Name;
    /// The screen's diagonal, in inches.
    float m_ScreenSizeLowerThan = 0.0f;
    float m_ScaleRatio = 1.0f;
};

/// Scales its object once, by the first record whose limit the physical screen stays under.
class ScaleByDeviceScreenSize : public Component {
public:
    void Describe(Fields& fields) override;

    /// Multiplies the current scale, so a second call compounds.
    virtual void UpdateScale();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    bool m_ApplyOnCreate = true;
    std::vector<ScaleByDeviceScreenSizeData> m_ScreenSizeData;
};
