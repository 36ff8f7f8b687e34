#pragma once

/// The window that signs the narrators' lines, as the folders below the video module see it. That module's
/// `VideoWindowManager` is the window, and tells at launch how to find it.
class ISignLanguageWindow {
public:
    virtual ~ISignLanguageWindow() = default;

    /// Whether the sign-language setting is on.
    [[nodiscard]] virtual bool UseVideoWindow() const = 0;
    /// Also while a clip is being prepared.
    [[nodiscard]] virtual bool IsVideoPlaying() const = 0;
    /// Hides the window at once and raises nothing.
    virtual void Stop() = 0;
};

namespace SignLanguageWindow {

using Finder = ISignLanguageWindow* (*)();

/// The window while there is one; null as well before the video module has launched.
[[nodiscard]] ISignLanguageWindow* Find();
void SetFinder(Finder finder);

} // namespace SignLanguageWindow
