/*
 * Drops fractions from numbers and turns an entry's type text into its enumeration value, treating
 * unmatched text as no type.
 */
#include "ads/utilities/ad_extensions.h"

#include <cmath>

double AdExtensions::TruncateDouble(double value) {
    return std::trunc(value);
}

Orvik::Advertisements::Configurations::AdConfig::AdType
AdExtensions::AdType(const Orvik::Advertisements::Configurations::AdConfig::AdEntry& adEntry) {
    using Type = Orvik::Advertisements::Configurations::AdConfig::AdType;
    return ParseEnum<Type>(adEntry.Type).value_or(Type::None);
}
