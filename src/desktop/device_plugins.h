#pragma once

/// What the game asks about itself, the machine and the player's locale.
void InstallDevicePlugins();
