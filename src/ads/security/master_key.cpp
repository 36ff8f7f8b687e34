/*
 * Loads a list of ids with its digest from a JSON asset, and checks the list by hashing it again
 * with a salt. Load has to run before SecuritySignMatch, which otherwise finds no computed digest
 * and answers false.
 */
#include "ads/security/master_key.h"

#include "ads/configurations/config_reading.h"
#include "core/json/orvik_json.h"
#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "engine/platform/crypto.h"
#include "engine/platform/encoding.h"

namespace Orvik::Advertisements::Security {

MasterKey::MasterKey(const std::string& path) {
    if (path.empty()) {
        return;
    }
    const auto asset = Assets::Load<TextAsset>(path);
    if (!asset) {
        return;
    }
    const TablePtr table = OrvikJson::jsonDecode(asset->Text()).Table();
    KeyInfo info;
    if (table) {
        const std::vector<std::string> ids = Configurations::ReadTexts(table, Keys::IDs);
        if (!ids.empty()) {
            info.m_IDs = ids;
        }
        info.m_Hash = Configurations::ReadValue<std::string>(table, Keys::HASH);
    }
    // Set for any file that was found, even one without a table, so IsSupported tells only that
    // the file exists.
    m_LiveKeysInfo = std::move(info);
}

void MasterKey::Load(const std::string& salt) {
    if (!m_LiveKeysInfo) {
        return;
    }
    std::string joined;
    // The ids are joined in file order without a separator: "a1" and "b2" are hashed as "a1b2"
    // plus the salt, so reordering them changes the digest.
    for (const std::string& id : m_LiveKeysInfo->m_IDs) {
        joined += id;
    }
    m_ComputedHash = AdKeyEncryption::SHA1HashStringForUTF8String(salt, joined);
}

bool MasterKey::SecuritySignMatch() const {
    if (!m_LiveKeysInfo || m_LiveKeysInfo->m_Hash.empty()) {
        return false;
    }
    return m_ComputedHash == m_LiveKeysInfo->m_Hash;
}

std::span<const std::string> MasterKey::AppKeys() const {
    // The span points into this object and must not outlive it.
    return m_LiveKeysInfo ? std::span<const std::string>(m_LiveKeysInfo->m_IDs) : std::span<const std::string>();
}

std::string AdKeyEncryption::SHA1HashStringForUTF8String(const std::string& salt, const std::string& data) {
    return Encoding::ToLowerHex(Crypto::Sha512(data + salt));
}

} // namespace Orvik::Advertisements::Security
