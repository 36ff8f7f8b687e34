#include "engine/platform/screen_sleep.h"

#include "engine/base/per_app.h"

#include <SDL.h>

ScreenSleep& ScreenSleep::Current() {
    return PerApp<ScreenSleep>::Get();
}

void ScreenSleep::SetKeptAwake(bool isKeptAwake) {
    m_IsKeptAwake = isKeptAwake;
    // Without a window there is no screen to keep awake.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return;
    }
    if (isKeptAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}
