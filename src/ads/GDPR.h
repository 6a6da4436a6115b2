#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace model {
class Layers;
}

namespace ads {

// The consent step before any advertising. On its first frame it asks the device's region: in the listed
// European (and associated) regions it shows `panel` until the user answers whether ads may be
// personalised, and keeps the answer in the stored "NPA" (0 yes, 1 no; absent or -1 not asked), which every
// ad request reads; elsewhere, and once an answer is stored, it starts the ads at once. Ads start through
// the hub's StartAds, on every answer. The scene builds the panel, binds its buttons to ClickYes, ClickNo
// and ClickURL and `gdprButton` to showing the panel again, and sets the fields.
class GDPR : public engine::ComponentOf<GDPR> {
public:
    // The regions that are asked: two-letter codes separated by single spaces ("GI" stands twice).
    static constexpr std::string_view regionList =
        "AT BE BG HR CY CZ DK EE FI FR DE GR HU IE IT LV LT LU MT NL PL PT RO SK SI ES SE GB GF GP MQ ME YT RE MF GI "
        "AX PM GL BL SX AW CW WF PF NC TF AI BM IO VG KY FK MS PN SH GS TC AD LI MC SM VA JE GG GI CH";

    engine::GameObject* panel = nullptr;
    engine::GameObject* nextPanel = nullptr;
    // The privacy information that the link button opens.
    std::string GDPRLink;
    engine::GameObject* gdprButton = nullptr;
    model::Layers* Layers = nullptr;

    // Whether a device in `region` is asked: a plain containment test in the list's text, so that an
    // empty code, or a device that reports none, is asked too.
    static bool IsAskedRegion(std::string_view region) { return regionList.find(region) != std::string_view::npos; }

    // The panel's buttons: personalised ads allowed, not allowed, and the privacy information.
    void ClickYes();
    void ClickNo();
    void ClickURL();
    // Ends the consent step: shows `nextPanel`, starts the ads, hides the panel.
    void GDPRFinish();

protected:
    void OnFirstFrame() override;

private:
    // Stores the answer and writes the stored settings at once, before the ads start with it.
    void Answer(int npa);
};

} // namespace ads
