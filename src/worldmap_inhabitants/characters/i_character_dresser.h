#pragma once

#include <string>
#include <vector>

/// What dresses a character's puppet: takes everything off, names the accessories of the character's own theme, and
/// puts on the saved outfit over that theme.
class ICharacterDresser {
public:
    virtual ~ICharacterDresser() = default;

    /// Takes everything off; the other calls need it first.
    virtual void Undress() = 0;
    [[nodiscard]] virtual std::vector<std::string> OwnThemeAccessories(const std::string& entityId) = 0;
    virtual void DressFromSavedOutfit(const std::string& entityId) = 0;
};
