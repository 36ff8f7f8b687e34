#pragma once

#include "worldmap/gameflow/game_flow_context.h"

/// Owns the map's game flow, and is reached through `Instance` while the map is loaded.
class GameFlowManager : public Component {
public:
    /// Null outside the map.
    static Ref<GameFlowManager> Instance();
    static bool IsInstanceNull() { return !Instance(); }

    void Describe(Fields& fields) override;

    [[nodiscard]] GameFlowContext& Context() const { return *m_Context; }
    /// Starts in LOADING_STATE, which holds touches until the screen has opened.
    virtual void Initialize();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<GameFlowContext> m_Context;
};
