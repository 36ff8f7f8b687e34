#include "core/values/boxed_convert.h"

#include "core/text/invariant.h"

#include <cmath>
#include <limits>

namespace BoxedConvert {

using Invariant::NumberStyle;

bool ToBool(const Boxed& value) {
    const std::string* text = value.TryAs<std::string>();
    return text ? Invariant::ParseBool(*text) : value.Number() != 0.0;
}

int ToInt(const Boxed& value) {
    if (const std::string* text = value.TryAs<std::string>()) {
        return Invariant::ParseInt(*text, NumberStyle::INTEGER);
    }
    const double rounded = std::nearbyint(value.Number());
    const bool fits = rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max();
    if (!fits) {
        throw std::overflow_error(value.ToString() + " does not fit a 32-bit integer.");
    }
    return static_cast<int>(rounded);
}

float ToFloat(const Boxed& value) {
    const std::string* text = value.TryAs<std::string>();
    return text ? Invariant::ParseFloat(*text, NumberStyle::FLOAT) : static_cast<float>(value.Number());
}

double ToDouble(const Boxed& value) {
    const std::string* text = value.TryAs<std::string>();
    return text ? Invariant::ParseDouble(*text, NumberStyle::FLOAT) : value.Number();
}

std::string ToText(const Boxed& value) {
    if (value.Table() || value.List() || value.GetKind() == Boxed::Kind::OTHER) {
        value.ThrowInvalidCast(typeid(std::string));
    }
    return value.ToString();
}

} // namespace BoxedConvert
