/*
 * Holds back the ads until consent is settled. Every path ends in GDPRFinish: at once outside the
 * asked regions or when an answer is stored, otherwise from Answer after a button press.
 */
#include "ads/GDPR.h"

#include "engine/Engine.h"
#include "model/Layers.h"

namespace ads {

namespace {

void SetShown(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

} // namespace

void GDPR::OnFirstFrame() {
    engine::Engine& engine = GetEngine();
    if (!IsAskedRegion(engine.App().DeviceRegion())) {
        SetShown(gdprButton, false);
        GDPRFinish();
        return;
    }
    // The default of -1 makes an absent value count as not asked.
    if (engine.GetSettings().GetInt("NPA", -1) < 0)
        SetShown(panel, true);
    else
        GDPRFinish();
    SetShown(gdprButton, true);
}

void GDPR::ClickYes() { Answer(0); }

void GDPR::ClickNo() { Answer(1); }

void GDPR::ClickURL() { GetEngine().App().OpenUrl(GDPRLink); }

// Can run more than once, since a changed answer comes through here and starts the ads again.
void GDPR::GDPRFinish() {
    SetShown(nextPanel, true);
    if (Layers)
        Layers->StartAds();
    SetShown(panel, false);
}

void GDPR::Answer(int npa) {
    engine::Settings& settings = GetEngine().GetSettings();
    settings.SetInt("NPA", npa);
    settings.Save();
    GDPRFinish();
}

} // namespace ads
