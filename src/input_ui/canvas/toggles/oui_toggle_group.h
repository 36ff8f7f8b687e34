#pragma once

#include "engine/ui/toggle.h"

namespace OrvikStudios::OrvikUI {

/// A toggle group that keeps its own list and tells when the toggle that is on changes.
class OUIToggleGroup : public ToggleGroup {
public:
    using ToggleCallback = Callback<Toggle*>;

    void Describe(Fields& fields) override;

    /// Null and toggles already there are ignored.
    void AddToggle(Toggle* toggle);
    void RemoveToggle(Toggle* toggle);
    /// The first that is on, in the order of registration; null when none is.
    [[nodiscard]] Toggle* GetActiveToggle() const;
    [[nodiscard]] const std::vector<Ref<Toggle>>& ListedToggles() const { return m_Toggles; }

    /// Plain multicast; passes null when every toggle went off.
    void AddActiveToggleChanged(const ToggleCallback& callback) { m_ActiveToggleChanged.push_back(callback); }
    void RemoveActiveToggleChanged(const ToggleCallback& callback);

protected:
    void OnDestroy() override;

private:
    void OnToggleValueChanged(bool isOn);

    std::vector<Ref<Toggle>> m_Toggles;
    Ref<Toggle> m_SelectedToggle;
    std::vector<ToggleCallback> m_ActiveToggleChanged;
};

} // namespace OrvikStudios::OrvikUI
