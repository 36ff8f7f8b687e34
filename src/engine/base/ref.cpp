/*
 * Tracks an object's life in a small shared value that outlives it, and throws the errors for
 * references that cannot be followed.
 */
#include "engine/base/ref.h"

#include "engine/base/type_name.h"

#include <stdexcept>

Referable::~Referable() {
    if (m_Stage) {
        *m_Stage = eLifeStage::FREED;
    }
}

Lifeline Referable::GetLifeline() const {
    // Made on first request, so objects nobody refers to allocate nothing.
    if (!m_Stage) {
        m_Stage = std::make_shared<eLifeStage>(eLifeStage::ALIVE);
    }
    return m_Stage;
}

void Referable::MarkDestroyed() {
    // Makes the stage if there is none yet, so that a lifeline taken later also reads as
    // destroyed.
    static_cast<void>(GetLifeline());
    *m_Stage = eLifeStage::DESTROYED;
}

void Detail::ThrowDanglingRef(const std::type_info& type, bool wasSet) {
    throw std::logic_error(std::string(wasSet ? "Followed a destroyed " : "Followed a null ") + TypeName(type));
}

void Detail::ThrowNotReferable(const std::type_info& type) {
    throw std::logic_error(TypeName(type) + " must derive from Referable to be referred to");
}
