#pragma once

#include "engine/scene/component.h"

/// Reads out the frame rate of the last half second, and that of its whole life.
class ShowFPS : public Component {
public:
    static constexpr float UPDATE_INTERVAL = 0.5f;

    void Describe(Fields& fields) override;

    const std::string& Text() const { return m_Text; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    struct Average {
        void Add(double rate);
        double Value() const { return sum / count; }

        double sum = 0.0;
        int count = 0;
    };

    void Draw();

    bool m_ShowFPS = false;
    float m_TimeLeft = UPDATE_INTERVAL;
    Average m_Recent;
    Average m_Overall;
    std::string m_Text;
};

/// Marks where a frame-rate display goes.
class FPSDisplay : public Component {};
