#pragma once

/// Tells the game whenever the machine gains or loses its network.
void InstallReachabilityPlugin();
