#pragma once

class Painter;
class Renderer;

/// While the screen counts by object: draws the renderer in calls of its own, and notes what they filled under its
/// object's path, less what the renderers that it draws in turn, as a kept layer's members, noted under their own.
void DrawCounted(Painter& painter, Renderer& renderer);
