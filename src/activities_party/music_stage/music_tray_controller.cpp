/*
 * Tells whether a tray list suits a wish, by a substring test on list ID and request type.
 */
#include "activities_party/music_stage/music_tray_controller.h"

#include "engine/base/strings.h"
#include "goals/requests/request_item.h"
#include "trays/step_tray/step_scroll_data.h"

bool MusicTrayController::OffersRequest(const StepScrollData& list, const RequestItem& item) const {
    return Strings::Contains(list.ID(), item.RequestType());
}
