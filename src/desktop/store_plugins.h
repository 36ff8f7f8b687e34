#pragma once

/// Store pages, mail, and the store's own services, which a desktop does not have.
void InstallStorePlugins();
