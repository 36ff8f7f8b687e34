#pragma once

#include <string>

#include "core/values/loose_table.h"
#include "engine/base/event.h"

/// Posts a player's user properties to the network's user-property service and hands the answer back: the parsed
/// table, the error text, nothing, or the text "{}" when the request was refused before sending.
class OrvikNetworkAPI : public Referable {
public:
    Event<const Boxed&> Completed;

    /// Writes "is_dev" into the caller's table.
    void RequestUserProperty(LooseTable* userProperty, const std::string& orvikID, const std::string& appName);

    static bool IsInternalDevice();
    static bool IsDeviceAuthenticated() { return false; }

private:
    void Refuse(std::string_view message);
};
