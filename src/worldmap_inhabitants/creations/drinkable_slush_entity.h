#pragma once

#include "worldmap/entities/entity.h"

class Touchable;
class VFXAnimator;
struct TouchEventArgs;

/// One of the map's slush places: it shows the last slush made for it until it is drunk, and a tap on it sits the
/// child down to drink it.
class DrinkableSlushEntity : public Entity {
public:
    static constexpr const char* ENTITY_KEY = "ENTITY_KEY";

    void Describe(Fields& fields) override;
    void Save() override;
    void Load() override;

    /// Whether a picture of the slush was found and put on the slush's renderer.
    virtual bool LoadSlushTexture();
    virtual void HandleTouch(Touchable& sender, const TouchEventArgs& args);
    virtual void Show(bool shouldShow);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void LoadFromEntityData(const EntityData* entityData) override;

private:
    /// Brings a new creation in under its twirl; without one it simply appears.
    Ref<VFXAnimator> m_VFXAnimator;
    Ref<Touchable> m_Touchable;
};
