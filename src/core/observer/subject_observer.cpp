/*
 * Joins both roles: it registers with the listed subjects at the start, and on destruction drops
 * its own observers before clearing that list.
 */
#include "core/observer/subject_observer.h"

#include "engine/scene/fields.h"

void SubjectObserver::Describe(Fields& fields) {
    Subject::Describe(fields);
    fields.Add("m_SubjectsList", m_SubjectsList);
}

void SubjectObserver::OnStart() {
    RegisterSubjectsList();
}

void SubjectObserver::OnDestroy() {
    Subject::OnDestroy();
    m_SubjectsList.clear();
}

void SubjectObserver::RegisterSubjectsList() {
    RegisterWithAll(m_SubjectsList, *this);
}
