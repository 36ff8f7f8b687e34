#include "core/state/i_flow_actions.h"

#include "engine/base/per_app.h"

namespace {

struct FlowActionsFinder {
    IFlowActions::Finder find = nullptr;
};

} // namespace

IFlowActions* IFlowActions::Find() {
    const FlowActionsFinder* finder = PerApp<FlowActionsFinder>::Find();
    return finder != nullptr && finder->find != nullptr ? finder->find() : nullptr;
}

void IFlowActions::SetFinder(Finder find) {
    PerApp<FlowActionsFinder>::Get().find = find;
}
