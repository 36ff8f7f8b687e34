#pragma once

#include "engine/assets/asset.h"
#include "engine/math/vectors.h"

#include <vector>

class Texture;

namespace Orvik::Builds::Android {

/// The two layers of the launcher icon for one screen density.
struct AdaptiveIcon {
    void Describe(Fields& fields);

    std::string m_Name;
    std::shared_ptr<Texture> m_Background;
    std::shared_ptr<Texture> m_Foreground;
    Vector2Int m_Size;
};

class AdaptiveIconSettings : public Asset {
public:
    static std::vector<AdaptiveIcon> CreateDefaults();

    void Describe(Fields& fields) override;

    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool isEnabled) { m_IsEnabled = isEnabled; }
    std::vector<AdaptiveIcon>& Icons() { return m_Icons; }

private:
    bool m_IsEnabled = false;
    std::vector<AdaptiveIcon> m_Icons = CreateDefaults();
};

} // namespace Orvik::Builds::Android
