#pragma once

#include "AppTestKit.h"
#include "CatalogueFixture.h"

#include "engine/image/Texture.h"
#include "engine/io/FileIO.h"
#include "export/TransparencyCapture.h"
#include "model/Layers.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace apptest {

// A small catalogue to export: an empty nullable "hat" first (a layer before the base that draws
// nothing), an opaque 1024 x 1024 "background" gradient, a half-size "face" with a soft edge under the
// tag "skin", and a multiselect "stars" layer of three small diamonds with their own paddings. Its
// string table is the shipped English one, for the share text and the alert.
inline const CatalogueFixture& ExportCatalogue() {
    static CatalogueFixture fixture;
    static bool written = [] {
        fixture.Xml("<parts>"
                    "<part file=\"hat\" z=\"-1\" nullable=\"true\" />"
                    "<part file=\"background\" z=\"0\" />"
                    "<part file=\"face\" z=\"1\" tag=\"skin\" />"
                    "<part file=\"stars\" z=\"2\" tag=\"stars\" multiselect=\"true\" />"
                    "</parts>");
        fixture.Sizes("background_0 0 0 0\nface_0 0 256 256\nstars_0 0 40 60\nstars_1 0 300 700\n"
                      "stars_2 0 820 500\n");
        using Pixel = std::function<engine::Color(float u, float v)>;
        auto picture = [](const std::string& path, int side, const Pixel& pixel) {
            engine::Texture texture(side, side);
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    texture.SetPixel(x, y, pixel((x + 0.5f) / side, (y + 0.5f) / side));
            enginetest::WriteFileAtomically(fixture.folder.path / (path + ".png"), texture.EncodeToPNG());
        };
        picture("images/background_0", 1024, [](float u, float v) { return engine::Color{u, 0.5f, v, 1}; });
        picture("images/face_0", 512, [](float u, float v) {
            float d = std::hypot(u - 0.5f, v - 0.5f);
            float alpha = std::clamp((0.45f - d) / 0.05f, 0.0f, 1.0f);
            return engine::Color{1, 1, 1, alpha};
        });
        for (int i = 0; i < 3; ++i)
            picture("images/stars_" + std::to_string(i), 128, [](float u, float v) {
                float d = std::abs(u - 0.5f) + std::abs(v - 0.5f);
                return d < 0.4f ? engine::Color{1, 1, 1, d < 0.3f ? 1.0f : 0.5f} : engine::Color::Clear();
            });
        for (const char* title : {"hat", "background", "face", "stars"}) {
            fixture.Previews(title, 0, std::string(title) == "stars" ? 3 : 1);
            fixture.Png(std::string("icons/") + title);
        }
        fixture.Png("MediaIcon");
        std::filesystem::create_directories(fixture.folder.path / "Localization");
        std::filesystem::copy_file(std::filesystem::path(AVATAR_SOURCE_DIR) / "assets/Localization/strings-en.xml",
                                   fixture.folder.path / "Localization/strings-en.xml");
        return true;
    }();
    (void)written;
    return fixture;
}

// The app on the export catalogue, on a small screen, with a gallery folder of its own, started.
class ExportRun : public AppRun {
public:
    explicit ExportRun(std::function<void(launch::LaunchOptions&)> adjust = {})
        : AppRun([&](launch::LaunchOptions& options) {
              options.assetsFolder = ExportCatalogue().folder.path;
              options.screenWidth = 540;
              options.screenHeight = 960;
              options.screenDpi = 240;
              options.galleryFolder = options.dataFolder.parent_path() / "gallery";
              if (adjust)
                  adjust(options);
          }) {
        Script().Frames(1); // the hub loads the catalogue on its first frame
    }

    model::Layers& Hub() { return *Find("Layers")->GetComponent<model::Layers>(); }
    TransparencyCapture& Capture() { return *Find("TransparencyCapture")->GetComponent<TransparencyCapture>(); }
    model::Layer& LayerNamed(const std::string& title) { return *Hub().layersDictionary.Find(title); }

    // Records every progress value the export reports from now on.
    std::vector<float>& RecordProgress() {
        Capture().progressChanged.AddListener([this](float x) { progress.push_back(x); });
        return progress;
    }
    // The regular files of the gallery folder, by name.
    std::vector<std::filesystem::path> GalleryFiles() const {
        std::vector<std::filesystem::path> files;
        if (std::filesystem::is_directory(options.galleryFolder))
            for (const auto& entry : std::filesystem::directory_iterator(options.galleryFolder))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    }

private:
    std::vector<float> progress;
};

// The avatar of the export's reference picture on the export catalogue: the face coloured, stars 0 and 2
// selected under the stars' colour, the first with a colour of its own.
inline void DressAsTheReference(ExportRun& app) {
    app.LayerNamed("face").SetColor("skin", {0.9f, 0.75f, 0.6f, 1});
    model::Layer& stars = app.LayerNamed("stars");
    stars.SetPart(0);
    stars.SetPart(2);
    stars.SetColor("stars", {0.2f, 0.4f, 1, 1});
    stars.SetColor("stars_0", {1, 0.2f, 0.2f, 0.8f});
}

} // namespace apptest
