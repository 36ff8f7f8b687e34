#pragma once

#include "cooking/appliances/push_button_appliance_tool.h"

/// The push-button freezer of the freeze step: the plain mechanic.
class Freezer : public PushButtonApplianceTool {};

/// Fills faster and drains slower, whatever its template says.
class ImprovedFreezer : public Freezer {
public:
    static constexpr float IMPROVED_INCREMENT_PER_TAP = 0.6f;
    static constexpr float IMPROVED_DECREMENT_PER_TAP = 0.2f;

protected:
    void InitializeApplianceParameters() override;
};
