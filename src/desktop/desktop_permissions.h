#pragma once

/// A desktop asks for no permissions, so all are granted. Tests and play scripts can act out a device that does ask.
namespace DesktopPermissions {

/// Numbered as the game passes them to the plug-in.
enum class ePermission { Camera, Microphone, Contacts, Location, Phone, Sensors, Sms, Storage, Photo };

/// `Askable` is not granted yet, but will be when the game asks.
enum class eState { Granted, Askable, Denied };

void Install();
void Set(ePermission permission, eState state);

} // namespace DesktopPermissions
