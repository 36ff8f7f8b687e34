#pragma once

#include "core/scripts/named_methods.h"

enum class GameEvent { OnGameEventExample1, OnDebugButtonToggle, OnMusicStagePlay, OnMusicStageStop };

/// Events that anyone may fire. A handler describes a method named after the event, taking
/// `(const Boxed& sender, const ListPtr& args)`.
namespace GameEvents {

/// A handler registered twice is called twice.
void Register(GameEvent gameEvent, INamedMethods* handler);
/// Takes back one registration.
void Unregister(GameEvent gameEvent, INamedMethods* handler);
void Fire(GameEvent gameEvent, const Boxed& sender, const ListPtr& args = nullptr);

} // namespace GameEvents
