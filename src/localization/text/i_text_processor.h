#pragma once

#include "localization/locales/locale.h"

/// Changes a text that was looked up, for the locales that need it.
class ITextProcessor {
public:
    virtual ~ITextProcessor() = default;

    virtual bool IsSupported(const Locale& locale) const = 0;
    virtual std::string Process(std::string_view value) const = 0;
};
