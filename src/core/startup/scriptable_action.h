#pragma once

#include "engine/assets/asset.h"

class IInvocable {
public:
    virtual ~IInvocable() = default;

    virtual void Invoke() = 0;
};

/// Something to do that content can name, such as what follows start-up.
class ScriptableAction : public Asset, public IInvocable {};
