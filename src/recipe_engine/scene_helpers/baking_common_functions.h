#pragma once

#include "engine/scene/component.h"

class Checkmark;

/// What recipe scenes share: the success checkmark, and two native messages.
class BakingCommonFunctions : public Component {
public:
    using OnCheckMarkDisappeared = Callback<>;

    static constexpr const char* OK_KEY = "OK";
    static constexpr const char* NO_INTERNET_POPUP_KEY = "NO_INTERNET_POPUP_MSG";
    static constexpr const char* PHOTO_RESTRICTION_KEY = "PHOTOS_RESTRICTION_TEXT";
    static constexpr const char* CHECKMARK_KEY = "Checkmark";

    static BakingCommonFunctions& Instance();
    static bool IsInstanceNull();

    /// One at a time: an earlier one goes at once, and its callback never runs. Without the template the callback
    /// runs at once.
    void ShowCheckmark(Vector3 position, const OnCheckMarkDisappeared& callback = {},
                       std::string_view templateSuffix = {});
    void OnCheckmarkDisappeared();
    [[nodiscard]] Checkmark* CurrentCheckmark() const { return m_Checkmark; }

    static void ShowNoWifiPopup();
    static void ShowPhotosRestrictedPopup();

protected:
    void OnDestroy() override;

private:
    static void ShowMessage(const char* key);

    OnCheckMarkDisappeared m_OnCheckMarkDisappeared;
    Ref<Checkmark> m_Checkmark;
};
