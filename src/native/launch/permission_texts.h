#pragma once

#include <string>

#include "engine/platform/device_facts.h"

/// What the permission alerts say. They are built in, since they are needed before localization has started.
struct PermissionTexts {
    /// English for a language that has no texts of its own.
    static PermissionTexts For(eSystemLanguage language);

    std::string title;
    std::string confirmButton;
    std::string goToSettingsMessage;
    std::string justificationMessage;
};
