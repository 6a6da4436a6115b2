/*
 * Counts answered exports and opens the rating panel at the second.
 */
#include "scene/RatingSchedule.h"

#include "ads/Rater.h"
#include "engine/Engine.h"

#include <chrono>

namespace scene {

std::time_t RatingSchedule::CurrentUnixTime() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

void RatingSchedule::ExportSucceeded() {
    // Tests for equality, so a run asks at most once: if "showTime" holds back the second export,
    // the third does not ask.
    if (++successfulExports != exportsBeforeAsking || !rater || !rater->panel)
        return;
    std::time_t now = CurrentUnixTime();
    if (now < GetEngine().GetSettings().GetInt("showTime", 0))
        return;
    rater->currentUnixTime = int(now);
    rater->panel->SetActive(true);
}

} // namespace scene
