/*
 * Resets a point for reuse, telling OnCleanUp's listeners while its links still stand.
 */
#include "worldmap/path/point.h"

void Point::CleanUp() {
    OnCleanUp.Raise(*this);
    OnPointReached.Clear();
    OnCleanUp.Clear();
    m_NextPoint.reset();
    m_PreviousPoint.reset();
    m_ParentPath.reset();
}
