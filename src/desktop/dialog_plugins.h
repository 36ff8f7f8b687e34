#pragma once

/// Alerts, the spinner and web pages.
void InstallDialogPlugins();
