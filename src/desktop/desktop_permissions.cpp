/*
 * Answers the game's permission calls from one table of states per app, in which a permission
 * counts as granted until Set says otherwise.
 */
#include "desktop/desktop_permissions.h"

#include <map>

#include "desktop/desktop_plugin.h"
#include "engine/base/per_app.h"

namespace DesktopPermissions {
namespace {

constexpr int SYSTEM_GRANTED = 0;
constexpr int SYSTEM_DENIED = -1;

struct States : std::map<ePermission, eState> {};

// Even a question stores an entry, Granted unless one is there; the reference lets callers change
// the state in place.
eState& StateOf(ePermission permission) {
    return PerApp<States>::Get().try_emplace(permission, eState::Granted).first->second;
}

bool IsGranted(ePermission permission) {
    return StateOf(permission) == eState::Granted;
}

// Only Askable changes here, and Denied stays denied. The object is sent an answer either way,
// even for a permission granted before.
void Request(int number, const std::string& objectName, const std::string& method) {
    eState& state = StateOf(static_cast<ePermission>(number));
    if (state == eState::Askable) {
        state = eState::Granted;
    }
    Plugins::SendMessage(objectName, method, state == eState::Granted ? "GRANTED" : "DENIED");
}

// A name without that ending counts as granted, whatever Set has stored.
int CheckByName(const std::string& name) {
    return !name.ends_with("_STORAGE") || IsGranted(ePermission::Storage) ? SYSTEM_GRANTED : SYSTEM_DENIED;
}

} // namespace

void Install() {
    DesktopPlugin("com.Permissions.Permissions")
        .On("CheckPermission", [](int number) { return IsGranted(static_cast<ePermission>(number)); })
        .On("AreRequiredPermissionsGranted", [] { return IsGranted(ePermission::Storage); })
        .On("RequestPermission", Request);
    DesktopPlugin("android.app.Activity").On("checkSelfPermission", CheckByName);
}

void Set(ePermission permission, eState state) {
    StateOf(permission) = state;
}

} // namespace DesktopPermissions
