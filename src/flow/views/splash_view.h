#pragma once

#include "flow/views/view.h"

/// Shows the logo for a moment, then goes on.
class SplashView : public View {
public:
    void Describe(Fields& fields) override;

protected:
    void OnViewOpened() override;

private:
    Routine GoOn();

    float m_Duration = 2.5f;
    std::string m_NextAction = "NEXT_ACTION";
};
