/*
 * Loads, creates and stores the two ids, and holds them in one Identity shared by all functions
 * here. LoadData runs LoadIds on its first call, then answers the callbacks in the waiting list.
 * The private id is looked for in several places, and one found in an older place is saved under
 * the current key. If none is found, a new one is made. Until the load has run, the accessors
 * return what the Identity holds at that moment.
 */
#include "persistence/cloud/persistent_data.h"

#include <fmt/format.h>

#include "core/json/orvik_json.h"
#include "core/logging/deorvik.h"
#include "engine/base/log.h"
#include "engine/base/per_app.h"
#include "engine/platform/crypto.h"
#include "persistence/save/save_manager.h"

namespace PersistentData {
namespace {

constexpr std::string_view DEBUG_TAG = "CloudSaving";
constexpr std::string_view NETWORK_RECORD_KEY = "OrvikNetwork";

// Moves forward only, so the ids are loaded once. LOADING is seen by calls made from within the
// load.
enum class eStage { NOT_LOADED, LOADING, LOADED };

struct Identity {
    std::string privateId;
    std::string publicId;
    bool isPrivateIdNew = false;
    eStage stage = eStage::NOT_LOADED;
    // Callbacks of LoadData that have not been answered yet.
    std::vector<Callback<>> waiting;
};

Identity& Current() {
    return PerApp<Identity>::Get();
}

/// Earlier versions kept the id in the signed save file.
std::string TakeIdFromSignedFile(SaveManager& saves) {
    if (!saves.ContainsEncryptedKey(PRIVATE_ID_KEY)) {
        return {};
    }
    saves.AddEncryptedKey(PRIVATE_ID_KEY);
    std::string id = saves.Load(PRIVATE_ID_KEY, "");
    // Must come before SaveString below: both use the same key name, and removing afterwards could
    // take the new copy with it.
    saves.Remove(PRIVATE_ID_KEY);
    if (!id.empty()) {
        Deorvik::Log(DEBUG_TAG,
                     fmt::format("-CloudSaving- Loaded Private ID from old source (encrypted save file) is: {}",
                                 KEPT_OUT_OF_LOG));
        SaveString(PRIVATE_ID_KEY, id);
    }
    return id;
}

/// Still earlier ones kept it only in the network's tracking record.
std::string TakeIdFromNetworkRecord(const SaveManager& saves) {
    const std::string record = saves.Load(NETWORK_RECORD_KEY, "");
    if (record.empty()) {
        return {};
    }
    const Boxed id = OrvikJsonExtensions::hashtableFromJson(record)->Get("OrvikID");
    // Turns away a missing id, one that is not text and an empty one, so that LoadIds goes on to
    // make a new id.
    if (!id.Is<std::string>() || id == "") {
        return {};
    }
    Deorvik::Log(DEBUG_TAG, "-CloudSaving- Detected Orvik Network persistent data hashtable. Moving the private ID to "
                            "current saved location as part of an update.");
    // The record itself is left in place. From the next run on, LoadIds finds the id under
    // PRIVATE_ID_KEY and does not look here again.
    SaveString(PRIVATE_ID_KEY, id.As<std::string>());
    return id.As<std::string>();
}

void OnPrivateIdLoaded(Identity& identity, std::string privateId) {
    identity.privateId = std::move(privateId);
    if (identity.privateId.empty()) {
        identity.isPrivateIdNew = true;
        identity.privateId = Crypto::NewUuid();
        // Saved at once, so that the next run finds the same id instead of making another.
        SaveString(PRIVATE_ID_KEY, identity.privateId);
    }
    Deorvik::Log(DEBUG_TAG, fmt::format("-CloudSaving- Loaded Private ID is: {}", KEPT_OUT_OF_LOG));
}

// The order decides which id wins: the signed file, then PRIVATE_ID_KEY, then the network record,
// then a new one. An id from the signed file skips OnPrivateIdLoaded, so it does not count as new.
void LoadIds(Identity& identity) {
    SaveManager& saves = SaveManager::Instance();
    identity.privateId = TakeIdFromSignedFile(saves);
    if (identity.privateId.empty()) {
        std::string id = saves.Load(PRIVATE_ID_KEY, "");
        OnPrivateIdLoaded(identity, id.empty() ? TakeIdFromNetworkRecord(saves) : std::move(id));
    }
    // An id set through SavePublicId before the load is kept, not replaced by the stored one.
    if (identity.publicId.empty()) {
        identity.publicId = saves.Load(PUBLIC_ID_KEY, "");
        if (!identity.publicId.empty()) {
            Deorvik::Log(DEBUG_TAG, fmt::format("-CloudSaving- Loaded Public ID is: {}", KEPT_OUT_OF_LOG));
        }
    }
}

} // namespace

void LoadData(const Callback<>& loadComplete) {
    Identity& identity = Current();
    identity.waiting.push_back(loadComplete);
    if (identity.stage == eStage::LOADING) {
        // A call from within the load leaves its callback in the list; the outer call answers it
        // once the ids are there.
        return;
    }
    if (identity.stage == eStage::NOT_LOADED) {
        identity.stage = eStage::LOADING;
        Guarded("Loading the player's ids", [&] { LoadIds(identity); });
        identity.stage = eStage::LOADED;
    }
    // The list is swapped out first, because a callback may call LoadData again and so add to it
    // during the loop.
    for (const Callback<>& callback : std::exchange(identity.waiting, {})) {
        callback();
    }
}

bool IsLoadInProgress() {
    return Current().stage == eStage::LOADING;
}

const std::string& PrivateId() {
    return Current().privateId;
}

bool NewPrivateId() {
    return Current().isPrivateIdNew;
}

// A reference to the live id, which SavePublicId changes; copy it to keep the earlier value.
const std::string& PublicId() {
    return Current().publicId;
}

void SavePublicId(std::string_view value) {
    Current().publicId = value;
    SaveString(PUBLIC_ID_KEY, value);
}

void LoadString(std::string_view key, const Callback<const std::string&>& stringLoaded) {
    // The callback runs before this returns, and gets an empty string for a key that was never
    // saved.
    stringLoaded(SaveManager::Instance().Load(key, ""));
}

void SaveString(std::string_view key, std::string_view value) {
    SaveManager::Instance().Save(key, value);
}

void Remove(std::string_view key) {
    SaveManager::Instance().Remove(key);
}

} // namespace PersistentData
