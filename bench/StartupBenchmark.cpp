// Start-up of the editor to its first drawn frame, headless, on the shipped catalogue and on a generated
// catalogue of 40 layers x 250 parts with tiny pictures, and how start-up grows from one to the other.
// Start-up must not decode the previews: discovery asks the resource index, and only the parts on the
// avatar and the cells of the first tab are drawn.
//
// Usage: StartupBenchmark [--shipped DIR] [benchmark options]; DIR defaults to the built resources.

#include "SummaryReporter.h"

#include "engine/Engine.h"
#include "engine/image/Texture.h"
#include "engine/io/FileIO.h"
#include "engine/resources/Resources.h"
#include "launch/AppSession.h"
#include "launch/LaunchOptions.h"
#include "platform/posix/PosixFileSystem.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int generatedLayers = 40;
constexpr int generatedParts = 250;

fs::path TemporaryFolder(const std::string& name) {
    std::random_device seed;
    fs::path folder = fs::temp_directory_path() / ("avatar-bench-" + name + "-" + std::to_string(seed()));
    fs::create_directories(folder);
    return folder;
}

// Writes the catalogue: every layer has previews, part images and a padding entry for each part.
void WriteGeneratedCatalogue(const fs::path& folder) {
    platform::posix::PosixFileSystem files;
    engine::Texture tiny(8, 8);
    for (uint8_t& byte : tiny.MutableBytes())
        byte = 180;
    const std::vector<uint8_t> png = tiny.EncodeToPNG();
    std::string xml = "<?xml version=\"1.0\"?>\n<parts>\n";
    std::string sizes;
    for (int layer = 0; layer < generatedLayers; ++layer) {
        std::string title = layer == 0 ? "background" : "layer" + std::to_string(layer);
        xml += "  <part file=\"" + title + "\" z=\"" + std::to_string(layer) + "\" />\n";
        files.WriteAtomically(folder / "icons" / (title + ".png"), png);
        for (int part = 0; part < generatedParts; ++part) {
            std::string key = title + "_" + std::to_string(part);
            files.WriteAtomically(folder / "p" / (key + ".png"), png);
            files.WriteAtomically(folder / "images" / (key + ".png"), png);
            sizes += key + " 8 " + std::to_string(part % 512) + " " + std::to_string(layer * 10) + "\n";
        }
    }
    files.WriteAtomically(folder / "MediaIcon.png", png);
    files.WriteAtomically(folder / "xml" / "avatar.xml", xml + "</parts>\n");
    files.WriteAtomically(folder / "images" / "sizes.txt", sizes);
}

void StartUp(benchmark::State& state, fs::path assets) {
    fs::path data = TemporaryFolder("data");
    launch::LaunchOptions options;
    options.headless = true;
    options.assetsFolder = assets;
    options.seed = 1;
    options.echoLog = false;
    for (auto _ : state) {
        // Each start is a first start, as after installing.
        fs::remove_all(data);
        options.dataFolder = data;
        launch::AppSession session(options);
        session.Engine().RunFrame();
        benchmark::DoNotOptimize(session.Engine().LastFrame().commands.size());
    }
    fs::remove_all(data);
}

// The resource index alone, which every start-up builds before the scene exists.
void ResourceIndex(benchmark::State& state, fs::path assets) {
    for (auto _ : state) {
        engine::Resources resources(assets);
        benchmark::DoNotOptimize(resources.Exists("xml/avatar"));
    }
}

} // namespace

int main(int argc, char** argv) {
    fs::path shipped = AVATAR_ASSETS_DIR;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--shipped") == 0 && i + 1 < argc)
            shipped = argv[++i];
        else
            rest.push_back(argv[i]);
    }
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());

    fs::path generated = TemporaryFolder("catalogue");
    WriteGeneratedCatalogue(generated);
    bool hasShipped = fs::exists(shipped / "xml" / "avatar.xml");
    if (hasShipped) {
        benchmark::RegisterBenchmark("StartUp/shipped", StartUp, shipped)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("ResourceIndex/shipped", ResourceIndex, shipped)->Unit(benchmark::kMillisecond);
    } else
        std::cerr << "No shipped catalogue in " << shipped << ": only the generated one is measured\n";
    benchmark::RegisterBenchmark("StartUp/generated_40x250", StartUp, generated)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ResourceIndex/generated_40x250", ResourceIndex, generated)
        ->Unit(benchmark::kMillisecond);

    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::optional<double> from = reporter.Seconds("StartUp/shipped");
    std::optional<double> to = reporter.Seconds("StartUp/generated_40x250");
    if (from && to)
        std::cout << "Start-up grows " << *to / *from << " times from the shipped catalogue (" << *from * 1e3
                  << " ms) to 40 layers x 250 parts (" << *to * 1e3 << " ms)\n";
    benchmark::Shutdown();
    fs::remove_all(generated);
    return 0;
}
