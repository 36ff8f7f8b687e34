#pragma once

#include "core/values/loose_table.h"
#include "recipe_engine/items/step_component.h"

class Renderer;
class StepAction;

/// What lives through all the scenes of a step flow: the child being dressed, the bouquet, the band.
class StepItem : public SubjectObserver {
public:
    using ComponentTable = OrderedMap<std::string, std::vector<Ref<StepComponent>>>;

    /// Must be the name under which the flow declares it, or it cannot be unloaded.
    [[nodiscard]] const std::string& ItemID() const { return m_ItemID; }
    /// By their ID, as of the last refresh.
    [[nodiscard]] const ComponentTable& Components() const { return m_Components; }

    virtual void RefreshComponentList();
    /// With the parameters that the flow was started with, if any.
    virtual void SetCustomization(const TablePtr& componentParameters) {}
    virtual void InitCrossFade();
    virtual void CrossFade(float ratio);
    virtual void ExecuteAction(const StepAction& action);
    virtual void Unload();
    virtual void CopyFrom(const std::string& copyFrom, const std::string& copyType);
    virtual void CopyTo(const std::string& copyTo, const std::string& copyType);

    void Describe(Fields& fields) override;

private:
    std::string m_ItemID;
    ComponentTable m_Components;
    std::vector<Ref<Renderer>> m_CrossFadeRenderers;
};
