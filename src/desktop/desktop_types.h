#pragma once

class TypeRegistry;

/// Also installs the desktop's answers to the native plug-in calls: the real thing where a desktop has one, and
/// otherwise what a device without that feature would say.
void RegisterDesktopTypes(TypeRegistry& types);
