#pragma once

#include <set>

#include "persistence/ab_test/ab_test_user_group.h"
#include "persistence/configuration/filterable_configuration.h"

/// What is known of the player for A/B tests: gathered on the device, then corrected by the server's answer.
/// Every setter also sets the matching telemetry user property.
class ABTestConfiguration : public FilterableConfiguration {
public:
    static constexpr std::string_view IS_USER_NEW_SAVE_KEY = "ABTestIsUserNew";
    static constexpr std::string_view IS_USER_ELIGIBLE_SAVE_KEY = "ABTestIsUserEligible";
    static constexpr const char* UNKNOWN = "XX";

    struct Keys {
        static constexpr const char* STORE_LOCATION = "StoreLocation";
        static constexpr const char* LANGUAGE = "Language";
        static constexpr const char* IS_USER_NEW = "IsUserNew";
        static constexpr const char* IS_USER_ELIGIBLE = "IsUserEligible";
        static constexpr const char* IS_USER_REINSTALL = "IsUserReinstall";
        static constexpr const char* IS_INTERNAL = "IsInternal";
        static constexpr const char* USER_GROUPS = "UserGroups";
    };

    std::string Key() const override { return "ABTest"; }
    bool IsCacheEnabled() const override { return false; }
    void LoadFromJsonFile(const JSONFile& file) override;

    void SetLocalValues();
    bool IsAbInformationAvailable() const { return m_IsLocalValuesSet && m_IsInternalSet; }
    void ClearSavedData();

    const std::string& StoreLocation() const { return m_StoreLocation; }
    void SetStoreLocation(std::string location);
    const std::string& Language() const { return m_Language; }
    void SetLanguage(std::string language);
    bool IsUserNew() const { return m_IsUserNew; }
    void SetIsUserNew(bool isNew);
    bool IsUserEligible() const { return m_IsUserEligible; }
    void SetIsUserEligible(bool isEligible);
    bool IsInternal() const { return m_IsInternal; }
    void SetIsInternal(bool isInternal);
    bool IsUserReinstall() const { return m_IsUserReinstall; }
    void SetIsUserReinstall(bool isReinstall);
    const std::vector<ABTestUserGroup>& UserGroups() const { return m_UserGroups; }
    bool InitialDataServerRequestReceived() const { return m_InitialDataServerRequestReceived; }

protected:
    void OnDataServerResponse(DataServerRequest& request) override;
    void OnServerResponseError(const DataServerRequest& request) override;

private:
    void OnInternalCheckComplete();
    /// True when any of them changed.
    bool ApplyDetails(const LooseTable& values);
    void ApplyGroups(const LooseList& groups);
    void Join(const ABTestUserGroup& group);

    std::string m_StoreLocation = UNKNOWN;
    std::string m_Language = UNKNOWN;
    bool m_IsUserNew = true;
    bool m_IsUserEligible = true;
    bool m_IsInternal = false;
    bool m_IsUserReinstall = false;
    std::vector<ABTestUserGroup> m_UserGroups;
    /// The keys whose location has been reported as "abTest".
    std::set<std::string> m_AffectedConfigsLocation;
    bool m_InitialDataServerRequestReceived = false;
    bool m_IsLocalValuesSet = false;
    bool m_IsInternalSet = false;
};
