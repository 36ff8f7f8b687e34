/*
 * Lists the component types of the dressing room and points the dress list at the running child's
 * own template.
 */
#include "activities_party/dress_up/dress_up_step.h"

#include "flow/minigames/minigame_manager.h"

// The "Dresses" entries match the IDs that DressCharacterCustomizationComponent builds, such as
// "Dresses" + "Kirsa", so another child needs an entry here.
std::vector<std::string> DressUpStep::ComponentTypes() const {
    return {"Dress",        "Hat",         "Glasses",      "Shoes",        "DressesTDW",
            "DressesKirsa", "DressesQuen", "DressesCitro", "DressesAmbro", "DressesPim"};
}

void DressUpStep::LoadTrayDatas(const XmlElement& child) {
    Step::LoadTrayDatas(child);
    const std::string& character = MinigameManager::Instance().CurrentCharacterEntityId();
    for (const auto& [name, tray] : TrayDatas()) {
        for (auto& [key, scrollData] : tray->ScrollDatas()) {
            if (scrollData.ID() == DRESS_ID) {
                // The template is rewritten in place, so a second pass over the same data would
                // add the prefix twice.
                scrollData.SetScrollDataTemplate(character + scrollData.ScrollDataTemplate());
            }
        }
    }
}
