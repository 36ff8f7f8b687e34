/*
 * Holds whether cloud values may be pushed, and two separate pairs of salts, one for the signed
 * file and one for the preferences.
 */
#pragma once

#include <string>

#include "core/startup/module_settings.h"

class SaveManagerSettings : public ModuleSettings {
public:
    /// Changing a salt makes every existing save unreadable.
    struct Salts {
        std::string prefix;
        std::string suffix;
    };

    static std::shared_ptr<SaveManagerSettings> Current();

    void Describe(Fields& fields) override;

    bool AllowPushCloudValues() const { return m_AllowPushCloudValues; }
    const Salts& SignedFileSalts() const { return m_SignedFileSalts; }
    const Salts& PreferenceSalts() const { return m_PreferenceSalts; }

private:
    bool m_AllowPushCloudValues = true;
    // The braces fill Salts by position, prefix first, so reordering its members would swap the
    // halves and change the salts.
    Salts m_SignedFileSalts{"h7Qm2LxV9cTe4RbN", "Wp3zK8aYd5GsU1fJ"};
    Salts m_PreferenceSalts{"n4BvE6rXq0MiC9kT", "Z2uHy7oPa3LdS8wF"};
};
