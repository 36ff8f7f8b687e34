#pragma once

#include "core/values/loose_table.h"

#include <string>
#include <vector>

namespace Orvik::Advertisements::Configurations {

/// What the warning before ads consists of, and the rules that hide a location once another has shown an ad.
class AdvertisementAdConfig {
public:
    enum class eWarningViewAction {
        NONE = 0,
        AGE_GATE = 1,
        MESSAGE_BOX = 2,
        MESSAGE_BOX_AGE_GATE = 3,
        AGE_GATE_MESSAGE_BOX = 4
    };

    /// Skips `SkipDisplayForTheseLocations` once one of `ServicesToCheck` has shown an ad at one of
    /// `LocationsCheckedForCondition`.
    struct ConditionalRule {
        std::vector<std::string> LocationsCheckedForCondition = {"LocationName1"};
        std::vector<std::string> SkipDisplayForTheseLocations = {"LocationName2"};
        std::vector<std::string> ServicesToCheck = {"DefaultService1", "DefaultService2"};

        static ConditionalRule FromHashtable(const TablePtr& table);
    };
};

} // namespace Orvik::Advertisements::Configurations
