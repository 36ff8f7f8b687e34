#pragma once

#include "engine/math/color.h"

/// Something that gets a coating when it is dipped.
class IDippable {
public:
    virtual ~IDippable() = default;

    virtual void RevealDippingLayer(const Color& color) = 0;
    virtual void HideDippingLayer() = 0;
    [[nodiscard]] virtual bool IsDipped() const = 0;
};

/// A container that hears when something was dipped into it.
class IDippingContainer {
public:
    virtual ~IDippingContainer() = default;

    virtual void OnObjectDipped() = 0;
};
