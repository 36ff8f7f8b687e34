#pragma once

#include "engine/base/callback.h"
#include "engine/math/vectors.h"

#include <string>

/// A keyboard shortcut of the path editing tools: while its key is held, it turns the pointer into a position.
class BezierHelperFunction {
public:
    BezierHelperFunction(int shortcutKeyCode, std::string functionName, Delegate<Vector3()> eventFunction = {},
                         Delegate<Vector3(Vector3)> positionFunction = {});

    static bool IsOutputValid(Vector3 output);

    const std::string& FunctionName() const { return m_FunctionName; }
    int ShortcutKeyCode() const { return m_ShortcutKeyCode; }
    bool IsBeingUsed() const { return m_IsBeingUsed; }
    Vector3 OutputPosition() const { return m_OutputPosition; }

    void ProcessHelperFunction(int currentlyHeldKey);
    void ProcessHelperFunction(Vector3 position);
    void CheckFunctionRelease(int currentlyHeldKey);

private:
    int m_ShortcutKeyCode;
    bool m_IsBeingUsed = false;
    Vector3 m_OutputPosition;
    Delegate<Vector3()> m_EventFunction;
    Delegate<Vector3(Vector3)> m_PositionFunction;
    std::string m_FunctionName;
};
