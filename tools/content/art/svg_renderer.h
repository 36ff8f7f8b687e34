#pragma once

#include "art/image.h"

/// A rectangle in the units of a drawing, y downwards.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// Draws an SVG document to fill an image of the given size.
Image RenderSvg(const std::string& document, int width, int height);

/// The bounds of a document's fills and strokes. Filters may paint beyond them.
Box MeasureSvg(const std::string& document);
