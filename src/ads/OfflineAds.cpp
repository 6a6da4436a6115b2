/*
 * Shows one promotional picture at a time in a single image view and changes it on a timer.
 * OnCreate fills currentBanners, prepares the view and starts the download task. ShowBanner only
 * records the layout and makes the next frame due for a change; OnFrame then calls UpdateBanner,
 * which chooses a picture before it sizes the view, because the width depends on the picture.
 * Banners that cannot be shown are taken out of currentBanners on the way.
 */
#include "ads/OfflineAds.h"

#include "ads/OutsideAddress.h"
#include "engine/Engine.h"
#include "engine/gui/AccessibilityLabel.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/kit/Widgets.h"
#include "engine/io/FileIO.h"

#include <algorithm>
#include <stdexcept>

namespace ads {

std::filesystem::path OfflineAds::Banner::PictureFile(const std::filesystem::path& dataFolder, int id) {
    return dataFolder / ("banner" + std::to_string(id) + ".banner");
}

std::shared_ptr<engine::Sprite> OfflineAds::Banner::banner(const std::filesystem::path& dataFolder) {
    // A loaded picture is kept with its banner, so later turns in the rotation do not read the
    // file again.
    if (!cashedBanner)
        cashedBanner = LoadPNG(PictureFile(dataFolder, id));
    return cashedBanner;
}

std::shared_ptr<engine::Sprite> OfflineAds::LoadPNG(const std::filesystem::path& filePath) {
    std::optional<std::vector<uint8_t>> bytes = engine::ReadFileBytes(filePath);
    if (!bytes)
        return nullptr;
    // The 1 by 1 size is only a start; Width and Height are read after LoadImage, when they are
    // the picture's.
    auto texture = std::make_shared<engine::Texture>(1, 1);
    texture->LoadImage(*bytes);
    texture->SetName(filePath.filename().string());
    return std::make_shared<engine::Sprite>(texture,
                                            engine::Rect{0, 0, float(texture->Width()), float(texture->Height())},
                                            engine::Vec2{0.5f, 0.5f}, 40.0f, filePath.filename().string());
}

void OfflineAds::OnCreate() {
    // Two separate try blocks, so that a failure while preparing the view does not keep the
    // download from starting.
    try {
        // Copies the list but shares the banners: taking one out of the rotation leaves defBanners
        // whole, and a picture loaded for one list is there for both.
        currentBanners = defBanners;
        UpdateBannersFromConfig();
        if (!bannerView)
            CreateBannerView();
        MakeBannerViewClickable();
        if (currentBanners.empty())
            bannerView->Object().SetActive(false);
    } catch (const std::exception& e) {
        Log(std::string("Warning: ") + e.what());
    }
    try {
        StartTask(TryDownloadNewBanners());
    } catch (const std::exception& e) {
        Log(std::string("Warning: ") + e.what());
    }
}

void OfflineAds::CreateBannerView() {
    // OnCreate catches this and logs it. bannerView then stays null, which the show, hide and
    // update calls check for.
    if (!container)
        throw std::runtime_error("the promotional banners have no container");
    engine::GameObject& view = GetEngine().CreateObject("Offline banner", &container->Object());
    view.Transform().SetSizeDelta({0, 0});
    engine::Button& button = engine::Widgets::MakeButton(view, nullptr, engine::Color::White(), {});
    if (describeBanner)
        engine::AccessibilityLabel::Describe(view, describeBanner);
    bannerView = static_cast<engine::Image*>(button.TargetGraphic());
    bannerView->SetPreserveAspect(true);
    // Nothing to draw until a banner is chosen: a plain rectangle would show instead.
    bannerView->SetEnabled(false);
}

void OfflineAds::MakeBannerViewClickable() {
    engine::GameObject& view = bannerView->Object();
    auto* button = view.GetComponent<engine::Button>();
    // A view set from outside may have no button yet; one made by CreateBannerView already has it.
    if (!button) {
        button = &view.AddComponent<engine::Button>();
        button->SetTargetGraphic(bannerView);
    }
    button->onClick.AddListener([this] { OpenUrl(); });
}

void OfflineAds::OnFrame() {
    // With a delay of 60, a banner chosen at 100 s changes on the first frame after 160 s. While
    // the view is hidden UpdateBanner returns before it sets LastUpdateBanner, so the change stays
    // due.
    if (GetEngine().GetTime().Now() > LastUpdateBanner + delay)
        UpdateBanner(true);
}

void OfflineAds::ShowBanner(int height, AdPosition adPosition) {
    bannerPosition = adPosition;
    bannerHeight = height;
    if (bannerView) {
        engine::RectTransform& rect = bannerView->Transform();
        bannerView->Object().SetActive(true);
        if (adPosition == AdPosition::Center)
            rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        else
            rect.SetAnchors({0, 0}, {1, 0});
    }
    // Puts the last change far enough back to be due at any time: with a delay of 60 this is -61,
    // and even a clock at 0 is past -1. Each call therefore also brings a new choice of banner and
    // a layout with the new height.
    LastUpdateBanner = -static_cast<float>(delay + 1);
}

void OfflineAds::HideBanner() {
    if (bannerView)
        bannerView->Object().SetActive(false);
}

void OfflineAds::UpdateBanner(bool updateImage) {
    if (!bannerView || currentBanners.empty() || !bannerView->Object().ActiveInHierarchy())
        return;
    if (!currentBanner || updateImage) {
        // Set before choosing, so that the next change is a full delay away however the choice
        // ends.
        LastUpdateBanner = static_cast<float>(GetEngine().GetTime().Now());
        ChooseBanner();
    }
    // Along the bottom the view is narrowed around its pivot: x at 0 keeps it at the left edge,
    // 0.5 keeps it in the middle.
    engine::Vec2 pivot = bannerPosition == AdPosition::BottomLeft ? engine::Vec2{0, 0}
                         : bannerPosition == AdPosition::Center   ? engine::Vec2{0.5f, 0.5f}
                                                                  : engine::Vec2{0.5f, 0};
    bannerView->Transform().SetPivot(pivot);
    if (container)
        SizeBannerView();
}

// Each failed try removes one banner, so the loop ends after at most as many tries as there are
// banners. When none is left, currentBanner is unchanged and UpdateBanner does nothing until the
// rotation is filled again. The banner on screen may be drawn again, as nothing excludes it.
void OfflineAds::ChooseBanner() {
    const std::filesystem::path& dataFolder = GetEngine().App().DataFolder();
    while (!currentBanners.empty()) {
        size_t index = static_cast<size_t>(GetEngine().GetRandom().Range(0, static_cast<int>(currentBanners.size())));
        std::shared_ptr<Banner> candidate = currentBanners[index];
        std::shared_ptr<engine::Sprite> picture;
        try {
            // A missing file gives null and an undecodable one throws; both leave `picture` empty
            // and lead to the removal below.
            picture = candidate->banner(dataFolder);
            if (!picture)
                Log("Banner " + std::to_string(candidate->id) + " leaves the rotation, its picture file is missing");
        } catch (const std::exception& e) {
            Log("Banner " + std::to_string(candidate->id) +
                " leaves the rotation, its picture cannot be shown: " + e.what());
        }
        if (picture) {
            currentBanner = std::move(candidate);
            bannerView->SetSprite(std::move(picture));
            bannerView->SetEnabled(true);
            return;
        }
        currentBanners.erase(currentBanners.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

// The banner is `bannerHeight` high and as wide as its picture at that height, but never wider than the
// container; along the bottom edge the anchors span the container, so the size delta is what the width
// falls short of it. At the centre the anchors are a point and the size is the banner's own.
void OfflineAds::SizeBannerView() {
    const std::shared_ptr<engine::Sprite>& picture = bannerView->GetSprite();
    // Without a picture there is no ratio to work from, and a height of 0 would be divided by.
    if (!picture || picture->GetRect().height <= 0)
        return;
    engine::Rect pictureRect = picture->GetRect();
    float height = static_cast<float>(bannerHeight);
    // A 400 by 50 picture at bannerHeight 100 is 800 wide. Along the bottom of a container 1000
    // wide the size delta is -200; in one 600 wide it is 0, and the banner fills the width. At the
    // centre the widths are 800 and 600.
    float width = height / pictureRect.height * pictureRect.width;
    float containerWidth = container->GetRect().width;
    engine::Vec2 size;
    if (bannerPosition == AdPosition::Center)
        size = {std::min(width, containerWidth), height};
    else
        size = {width < containerWidth ? width - containerWidth : 0, height};
    bannerView->Transform().SetSizeDelta(size);
}

void OfflineAds::OpenUrl() {
    if (!currentBanner)
        return;
    engine::PlatformKind platform = GetEngine().App().Platform();
    const std::string& url = platform == engine::PlatformKind::Ios       ? currentBanner->iosUrl
                             : platform == engine::PlatformKind::Android ? currentBanner->androidUrl
                                                                         : currentBanner->pcUrl;
    // The address can come from a downloaded configuration, so it is checked before it is handed
    // to the system, and a refused one is logged only in its printable form.
    if (!OutsideAddress::IsOpenable(url)) {
        Log("Refused to open the banner address \"" + OutsideAddress::Printable(url) + "\"");
        return;
    }
    GetEngine().App().OpenUrl(url);
}

} // namespace ads
