#include "input_ui/canvas/network_reachability_dialog.h"

#include "flow/navigation/flow_manager.h"
#include "input_ui/canvas/dialog_builder.h"
#include "native/device/orvik_internet_reachability.h"

namespace OrvikStudios::OrvikUI::NetworkReachabilityDialog {

bool EvaluateConnectivity(const Callback<>& onNetworkReachable, const Callback<>& onNetworkUnreachable) {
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
    dialog.Confirmed().Add(Callback<>::Unowned([] { TriggerFlowAction(FlowManager::FLOW_ACTION_CLOSE, nullptr); }));
    if (onClosed) {
        dialog.Closed().Add(onClosed);
    }
    dialog.ShowDialog();
}

void TriggerFlowAction(const std::string& action, const TablePtr& parameters) {
    if (FlowManager* flow = FlowManager::Find()) {
        static_cast<void>(flow->TriggerAction(action, parameters, {}, eSceneLoadMode::Additive));
    }
}

} // namespace OrvikStudios::OrvikUI::NetworkReachabilityDialog
