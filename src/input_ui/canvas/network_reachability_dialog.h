#pragma once

#include "core/values/loose_table.h"
#include "engine/base/callback.h"

namespace OrvikStudios::OrvikUI {

/// The standard notice that something needs the internet.
namespace NetworkReachabilityDialog {

/// Runs `onNetworkReachable` and answers true while the internet can be reached; otherwise shows the notice, which
/// runs `onNetworkUnreachable` as it closes, and answers false.
bool EvaluateConnectivity(const Callback<>& onNetworkReachable, const Callback<>& onNetworkUnreachable);
void ShowNetworkUnreachable(const Callback<>& onClosed);
void TriggerFlowAction(const std::string& action, const TablePtr& parameters);

} // namespace NetworkReachabilityDialog

} // namespace OrvikStudios::OrvikUI
