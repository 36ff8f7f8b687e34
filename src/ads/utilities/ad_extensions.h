#pragma once

#include "ads/configurations/ad_config.h"
#include "core/values/boxed_convert.h"

#include <stdexcept>

/// Small conversions that the ad code shares.
class AdExtensions {
public:
    /// Toward zero: 2.9 gives 2, -2.9 gives -2.
    static double TruncateDouble(double value);
    /// The entry's type by its exact name; `None` for any other text.
    static Orvik::Advertisements::Configurations::AdConfig::AdType
    AdType(const Orvik::Advertisements::Configurations::AdConfig::AdEntry& adEntry);

    /// An enumeration given as text is read by name, ignoring case; anything else must already be a `T`.
    template <class T>
    static T ConvertTo(const Boxed& value) {
        try {
            if constexpr (std::is_enum_v<T>) {
                if (const std::string* text = value.TryAs<std::string>()) {
                    if (const auto parsed = EnumExtensions::TryParse<T>(*text, true)) {
                        return *parsed;
                    }
                    throw FormatError("\"" + *text + "\" names no value.");
                }
            }
            return BoxedConvert::Cast<T>(value);
        } catch (const std::exception& error) {
            throw std::runtime_error(std::string("Convert exception: ") + error.what());
        }
    }
};
