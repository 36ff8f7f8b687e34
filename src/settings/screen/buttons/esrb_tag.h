#pragma once

#include "engine/scene/component.h"

class DynamicConfiguration;
class RectTransform;

namespace OrvikStudios::Settings {

/// A rating tag shown only while the settings configuration's "ShowESRB" is on.
class ESRBTag : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnConfigurationUpdated(DynamicConfiguration& configuration);
    void Refresh();

    Ref<RectTransform> m_Tag;
};

} // namespace OrvikStudios::Settings
