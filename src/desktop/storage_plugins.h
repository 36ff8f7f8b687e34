#pragma once

/// Folders and small files. No call reaches outside the game's own folders.
void InstallStoragePlugins();
