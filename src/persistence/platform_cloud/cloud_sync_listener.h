#pragma once

#include "core/observer/observer.h"

/// Has the save manager push its cloud values whenever the screen changes.
class CloudSyncListener : public Observer {
public:
    bool AllowPushCloudValues() const { return m_AllowPushCloudValues; }
    void SetAllowPushCloudValues(bool isAllowed) { m_AllowPushCloudValues = isAllowed; }

    void OnNotify(ISubject& sender, const Boxed& args) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    bool m_AllowPushCloudValues = false;
};
