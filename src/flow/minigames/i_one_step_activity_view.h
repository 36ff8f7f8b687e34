#pragma once

/// The view of an activity that is one step long and ends when its view says so rather than when the steps run out,
/// as the music stage ends once enough of the band plays.
class IOneStepActivityView {
public:
    virtual ~IOneStepActivityView() = default;

    [[nodiscard]] virtual bool IsOnLastPart() const = 0;
};
