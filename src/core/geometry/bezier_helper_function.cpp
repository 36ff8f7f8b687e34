#include "core/geometry/bezier_helper_function.h"

#include "core/extensions/vector_extensions.h"

BezierHelperFunction::BezierHelperFunction(int shortcutKeyCode, std::string functionName,
                                           Delegate<Vector3()> eventFunction,
                                           Delegate<Vector3(Vector3)> positionFunction)
    : m_ShortcutKeyCode(shortcutKeyCode),
      m_EventFunction(std::move(eventFunction)),
      m_PositionFunction(std::move(positionFunction)),
      m_FunctionName(std::move(functionName)) {}

bool BezierHelperFunction::IsOutputValid(Vector3 output) {
    return !VectorExtensions::IsNaN(output);
}

void BezierHelperFunction::ProcessHelperFunction(int currentlyHeldKey) {
    if (currentlyHeldKey != m_ShortcutKeyCode) {
        return;
    }
    if (m_EventFunction) {
        m_OutputPosition = m_EventFunction();
    }
    m_IsBeingUsed = !m_EventFunction || IsOutputValid(m_OutputPosition);
}

void BezierHelperFunction::ProcessHelperFunction(Vector3 position) {
    if (!m_IsBeingUsed) {
        return;
    }
    if (m_PositionFunction) {
        m_OutputPosition = m_PositionFunction(position);
    } else {
        m_IsBeingUsed = IsOutputValid(m_OutputPosition);
    }
}

void BezierHelperFunction::CheckFunctionRelease(int currentlyHeldKey) {
    m_IsBeingUsed = m_IsBeingUsed && currentlyHeldKey == m_ShortcutKeyCode;
}
