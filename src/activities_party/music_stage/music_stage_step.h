#pragma once

#include "activities_creative/selection/selection_step.h"

/// The music stage: for each of the band's instruments the child picks one track, and the band plays them together.
class MusicStageStep : public SelectionStep {
public:
    static constexpr const char* DRUM = "Drum";
    static constexpr const char* BASS = "Bass";
    static constexpr const char* GUITAR = "Guitar";
    static constexpr const char* PIANO = "Piano";

    [[nodiscard]] std::vector<std::string> ComponentTypes() const override { return {DRUM, BASS, GUITAR, PIANO}; }
    /// The first-time tutorial leads the child through without one.
    [[nodiscard]] bool ShowPausePanel() const override;
};
