/*
 * Reads the stored consent with -1 as the default, so an unanswered question adds no extra.
 */
#include "model/AdRequestBuilder.h"

#include "engine/settings/Settings.h"

namespace model {

platform::AdRequest AdRequestBuilder::Build(const engine::Settings& settings) {
    platform::AdRequest request;
    if (settings.GetInt(consentKey, -1) == 1)
        request.extras.emplace("npa", "1");
    return request;
}

} // namespace model
