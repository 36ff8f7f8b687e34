/*
 * Reads a conditional rule from a loose table, keeping the built-in names for whatever the table
 * does not supply.
 */
#include "ads/configurations/advertisement_ad_config.h"

#include "ads/configurations/config_reading.h"

namespace Orvik::Advertisements::Configurations {

AdvertisementAdConfig::ConditionalRule AdvertisementAdConfig::ConditionalRule::FromHashtable(const TablePtr& table) {
    ConditionalRule rule;
    if (!table) {
        return rule;
    }
    // The field's current value is passed as the fallback, so the defaults are written only in the
    // header.
    rule.LocationsCheckedForCondition =
        ReadTexts(*table, "LocationsCheckedForCondition", rule.LocationsCheckedForCondition);
    rule.SkipDisplayForTheseLocations =
        ReadTexts(*table, "SkipDisplayForTheseLocations", rule.SkipDisplayForTheseLocations);
    // Without a list here, the two default services stay in place.
    if (HasList(*table, "ServicesToCheck")) {
        rule.ServicesToCheck = ReadTexts(*table, "ServicesToCheck", {}, true);
    }
    return rule;
}

} // namespace Orvik::Advertisements::Configurations
