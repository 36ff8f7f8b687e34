/*
 * Registers with the listed subjects at the start. Destruction just clears the list, because
 * subjects pass over observers that no longer exist.
 */
#include "core/observer/observer.h"

#include "engine/scene/fields.h"

void Observer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_SubjectsList", m_SubjectsList);
}

void Observer::OnStart() {
    RegisterSubjectsList();
}

void Observer::OnDestroy() {
    Component::OnDestroy();
    m_SubjectsList.clear();
}

void Observer::RegisterSubjectsList() {
    RegisterWithAll(m_SubjectsList, *this);
}
