#pragma once

#include "engine/scene/Component.h"

#include <ctime>

namespace ads {
class Rater;
}

namespace scene {

// When the rating panel shows: after the second export of a run that reached the gallery, and only once
// the stored "showTime" has come. As it opens the panel it sets the rater's currentUnixTime to now, so
// that the rater's next "showTime" counts from now. The scene puts it beside the Rater and calls
// ExportSucceeded when the export's saved alert has been answered.
class RatingSchedule : public engine::ComponentOf<RatingSchedule> {
public:
    static constexpr int exportsBeforeAsking = 2;

    ads::Rater* rater = nullptr;
    int successfulExports = 0; // in this run

    void ExportSucceeded();
    // Seconds since 1970-01-01 UTC.
    static std::time_t CurrentUnixTime();
};

} // namespace scene
