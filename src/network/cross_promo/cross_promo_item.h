/*
 * The item is filled from outside: SetTextures brings the pictures and SetStore the key of the
 * store page, in any order and possibly after the item is on screen. OnCreate links it to the
 * scroll entry whose id serves as the app's code. OnButtonFired starts the path that ends in
 * OpenProductPage, and the private members carry what has to last from the opening of a gate to
 * its outcome.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/timing/duration_tracker.h"
#include "core/values/loose_table.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "settings/age_gates/age_gate_types.h"

class MeshRenderer;
class ScrollDataItem;
class Texture;
class UIButton;

namespace Orvik::CrossPromo {

class CrossPromoConfiguration;

/// One app's icon in the tray. A tap records itself, may open the interest poll, may put the parental gate first,
/// and opens the app's store page with the campaign's parameters.
class CrossPromoItem : public Component {
public:
    // The two opening modes record a prompt in the telemetry; preloading does not.
    enum class eStoreLoading : int32_t { PRELOAD_STORE = 0, OPEN_PRELOADED_STORE = 1, OPEN_STORE = 2 };

    // Density that counts as screen scale 1, also assumed when the device reports none.
    static constexpr float REFERENCE_DPI = 132.0f;
    static constexpr int REFERENCE_RESOLUTION = 128;

    /// The tapped app's code, before the tap does anything else.
    Event<const std::string&> ButtonFired;

    void Describe(Fields& fields) override;

    void SetTextures(std::shared_ptr<Texture> icon, std::shared_ptr<Texture> mask, std::shared_ptr<Texture> highlight);
    // With an empty key a tap is still recorded, but neither a gate nor a store page follows.
    void SetStore(std::string storeKey) { m_StoreKey = std::move(storeKey); }
    void OnButtonFired();
    void OpenProductPage(eStoreLoading loadType);
    void AgeGateSucceeded();
    void OnAgeGateClosed(OrvikStudios::AgeGates::eResult result);

    [[nodiscard]] UIButton* Button() const { return m_Button.Get(); }
    [[nodiscard]] ScrollDataItem* ParentScrollDataItem() const { return m_ParentScrollDataItem.Get(); }
    [[nodiscard]] const std::string& StoreKey() const { return m_StoreKey; }
    // Null until SetTextures has delivered an icon.
    [[nodiscard]] const std::shared_ptr<Texture>& Icon() const { return m_AgeGateImage; }
    [[nodiscard]] const LooseTable& StoreParameters() const { return m_StoreParameters; }

    [[nodiscard]] static int ScreenScale();
    [[nodiscard]] static Vector3 GetButtonResolution();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    [[nodiscard]] std::string AppCode() const;
    void ShowAgeGate(const std::string& code, const std::string& iconPath, const std::string& fullTitle,
                     const CrossPromoConfiguration& config);
    void RestoreBackButton();

    Ref<UIButton> m_Button;
    Ref<MeshRenderer> m_Image;
    Ref<MeshRenderer> m_Highlight;
    Ref<ScrollDataItem> m_ParentScrollDataItem;
    // Doubles as the loaded sign for taps, besides being shown in the gate and the poll.
    std::shared_ptr<Texture> m_AgeGateImage;
    std::shared_ptr<Texture> m_AgeGateMask;
    std::string m_StoreKey;
    // Holds the parameters of the latest OpenProductPage call. Being a member, it outlives that
    // call, which passes its address to the distributor.
    LooseTable m_StoreParameters;
    DurationTracker m_AgeGateDurationTracker;
    Callback<> m_SavedAndroidBackButtonPressed;
    // Tells whether the saved handler is still owed to the flow manager, since the handler itself
    // is not cleared after being restored.
    bool m_HasSavedBackButton = false;
};

} // namespace Orvik::CrossPromo
