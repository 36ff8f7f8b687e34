#pragma once

#include "engine/scene/component.h"

/// Gives its object a tag when it is created.
class ApplyTag : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    std::string m_Tag;
};
