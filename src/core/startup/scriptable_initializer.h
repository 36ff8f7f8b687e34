#pragma once

#include "engine/assets/asset.h"
#include "engine/base/event.h"

/// An asset that starts a part of the game and reports how that went, at once or later.
class ScriptableInitializer : public Asset {
public:
    void Describe(Fields& fields) override;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const { return m_IsInitialized; }
    /// Whether its failure is an error that can hold up the start of the game.
    bool HaltOnFailure() const { return m_HaltOnFailure; }

    Event<ScriptableInitializer&> Succeeded;
    Event<ScriptableInitializer&> Failed;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnSuccess();
    virtual void OnFailure();

private:
    void Reset();

    bool m_HaltOnFailure = false;
    bool m_IsInitialized = false;
};
