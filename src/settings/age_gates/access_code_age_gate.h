#pragma once

#include "core/singletons/scriptable_singleton.h"
#include "engine/base/callback.h"

namespace OrvikStudios::AgeGates {

/// The settings asset that holds the access code of the access-code gate. The code lives only here.
class AccessCodeAgeGate : public ScriptableSingleton<AccessCodeAgeGate> {
public:
    static constexpr std::string_view RESOURCE_PATH = "Security/AccessCodeAgeGate";

    void Describe(Fields& fields) override;

    [[nodiscard]] const std::string& AccessCode() const { return m_AccessCode; }
    /// The access-code gate; the callback runs only when the right code is typed.
    void Show(const Callback<>& callback) const;

private:
    std::string m_AccessCode;
};

} // namespace OrvikStudios::AgeGates
