#pragma once

#include "core/values/boxed.h"

#include <string>

/// The actions that change the screen, for the modules below the flow whose notices close themselves. The flow keeps
/// them and says, where its types are registered, how they are found.
class IFlowActions {
public:
    using Finder = IFlowActions* (*)();

    /// Closes the view on top.
    static constexpr const char* CLOSE = "CLOSE";

    virtual ~IFlowActions() = default;

    /// The running game's flow; null while none is made, or when no module keeps one.
    static IFlowActions* Find();
    static void SetFinder(Finder find);

    /// Looks the action up in the flow file, and opens its view over those on the screen. False when the action was
    /// refused, or arrived while busy and was queued or dropped.
    virtual bool Trigger(const std::string& actionKey, const TablePtr& parameters) = 0;
    /// The key of the view that was on top when the flow last changed the screen; empty until then.
    [[nodiscard]] virtual const std::string& LastActiveViewKey() const = 0;
};
