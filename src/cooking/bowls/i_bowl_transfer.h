#pragma once

/// What pours a bowl into another, as the bowl sees it: the bowl tells it when the recipe changes step and asks it
/// whether it may leave.
class IBowlTransfer {
public:
    virtual ~IBowlTransfer() = default;

    [[nodiscard]] virtual bool IsReadyToExit() const = 0;
    /// From the bowl, when the recipe changes step.
    virtual void GetReadyToExit() = 0;
};
