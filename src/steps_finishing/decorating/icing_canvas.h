#pragma once

#include "steps_finishing/revealing/revealing_canvas.h"

/// The icing over a cake. Its texture is also what the sprinkles are masked with, and what its hint shows.
class IcingCanvas : public RevealingCanvas {
protected:
    void UpdateCanvasRenderTexture() override;
};
