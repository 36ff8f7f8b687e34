#pragma once

/// How a coloring canvas paints with a pastille's brush.
enum class eBrushType { LINE, GLITTER, STAMP, ERASER };
