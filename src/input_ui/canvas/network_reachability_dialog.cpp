/*
 * Answers whether the internet can be reached and routes the caller by the result. Either the
 * success callback runs before the call returns, or a localized dialog is built whose confirm
 * button triggers the CLOSE flow action and whose closing event runs the failure callback.
 */
#include "input_ui/canvas/network_reachability_dialog.h"

#include "core/state/i_flow_actions.h"
#include "input_ui/canvas/dialog_builder.h"
#include "native/device/orvik_internet_reachability.h"

namespace OrvikStudios::OrvikUI::NetworkReachabilityDialog {

bool EvaluateConnectivity(const Callback<>& onNetworkReachable, const Callback<>& onNetworkUnreachable) {
    // With no reachability instance the answer is false and the notice appears; the short circuit
    // keeps Instance() from being called in that case.
    const bool isReachable =
        !OrvikInternetReachability::IsInstanceNull() && OrvikInternetReachability::Instance().IsInternetReachable();
    if (isReachable) {
        if (onNetworkReachable) {
            onNetworkReachable();
        }
        return true;
    }
    ShowNetworkUnreachable(onNetworkUnreachable);
    return false;
}

void ShowNetworkUnreachable(const Callback<>& onClosed) {
    DialogBuilder dialog;
    dialog.SetIsLocalized(true);
    dialog.SetTitleText("NO_INTERNET2_POPUP_MSG");
    dialog.SetMessageText("NO_INTERNET2_POPUP_MSG_2");
    dialog.SetConfirmButtonText("CONFIRM_BUTTON_MSG");
    dialog.Confirmed().Add(Callback<>::Unowned([] { TriggerFlowAction(IFlowActions::CLOSE, nullptr); }));
    if (onClosed) {
        dialog.Closed().Add(onClosed);
    }
    dialog.ShowDialog();
}

void TriggerFlowAction(const std::string& action, const TablePtr& parameters) {
    if (IFlowActions* flow = IFlowActions::Find()) {
        static_cast<void>(flow->Trigger(action, parameters));
    }
}

} // namespace OrvikStudios::OrvikUI::NetworkReachabilityDialog
