#pragma once

#include "localization/locales/locale.h"

/// The two things that localization asks of the platform. A locale without a tag has no currency.
class IInterop {
public:
    virtual ~IInterop() = default;

    virtual std::optional<Locale> CurrentLocale() const = 0;
    virtual std::optional<std::string> FormatCurrency(const Locale& locale, double amount) const = 0;
};

/// Asks the native plug-in, which the desktop answers too.
class AndroidInterop : public IInterop {
public:
    static constexpr std::string_view JAVA_CLASS_NAME = "com.Orvik.Localization.Localization";

    std::optional<Locale> CurrentLocale() const override;
    std::optional<std::string> FormatCurrency(const Locale& locale, double amount) const override;
};

/// Always English, whatever the machine speaks.
class EditorInterop final : public AndroidInterop {
public:
    std::optional<Locale> CurrentLocale() const override { return Locale::Parse("en"); }
};

/// No native side is linked: there is no locale, and money is a plain number.
class IOSInterop final : public IInterop {
public:
    std::optional<Locale> CurrentLocale() const override { return std::nullopt; }
    std::optional<std::string> FormatCurrency(const Locale& locale, double amount) const override;
};
