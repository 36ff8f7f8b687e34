#pragma once

#include "recipe_engine/items/colorable_selection.h"

class AudioClip;
class ColoringStepScrollDataItem;

/// The brush, pen or sponge that follows the finger over a coloring step's canvases, with its sound and sparkles.
class ColoringTool : public ColorableSelection {
public:
    static constexpr const char* COLORING_LOOP_SFX_KEY = "ColoringLoop";

    [[nodiscard]] bool IsInUse() const { return m_IsInUse; }

    virtual void SetToolProperties(const ColoringStepScrollDataItem& pastille);
    virtual void StartUsingTool();
    virtual void StopUsingTool();

    void Describe(Fields& fields) override;

protected:
    void OnDestroy() override;

    std::shared_ptr<AudioClip> m_StartSFX;
    std::shared_ptr<AudioClip> m_LoopSFX;
    std::shared_ptr<AudioClip> m_EndSFX;
    bool m_IsInUse = false;
};
