#pragma once

#include "core/values/loose_table.h"

#include <string>

namespace OrvikStudios::Videos::Views {

/// How the video module changes screens.
class VideoPlayerViewFlow {
public:
    static constexpr std::string_view DEBUG_TAG = "Videos";

    /// Loads additively; an empty key is logged and does nothing.
    static void TriggerAction(const std::string& actionKey, const TablePtr& parameters);
};

} // namespace OrvikStudios::Videos::Views
