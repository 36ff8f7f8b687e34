/*
 * Stores the finder, not the window, and calls it at each lookup, so a window that has gone is not
 * remembered.
 */
#include "audio/narrators/sign_language_window.h"

#include "engine/base/per_app.h"

namespace SignLanguageWindow {

namespace {

struct Slot {
    Finder finder = nullptr;
};

} // namespace

ISignLanguageWindow* Find() {
    const Slot* slot = PerApp<Slot>::Find();
    return slot != nullptr && slot->finder != nullptr ? slot->finder() : nullptr;
}

void SetFinder(Finder finder) {
    PerApp<Slot>::Get().finder = finder;
}

} // namespace SignLanguageWindow
