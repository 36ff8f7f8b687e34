#pragma once

/// The software driver keeps a texture or framebuffer that is deleted while the last draw call used it until a later
/// draw call uses others. A screen that stops drawing while the next one is read, as the map does before a booth,
/// would so hold its last pictures in the driver beside the next screen's. A draw call that touches no pixel and reads
/// no picture has the driver let them go.
namespace DeletedInDriver {

/// A texture, framebuffer or renderbuffer has been deleted.
void Note();
/// A draw call has been made: what was deleted before it is no longer held for the one before.
void NoteDrawCall();
/// Where something was deleted since the last draw call, makes one that touches nothing, so that the driver frees it.
void LetGo();

} // namespace DeletedInDriver
