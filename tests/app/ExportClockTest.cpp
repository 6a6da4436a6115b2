// The export's pictures are decoded and encoded on a worker thread. On the real clock the export goes on
// in whichever frame the worker's results arrive; on the simulated clock it waits for them in the frame
// that needs them. Either way it reports the same progress values and log lines and makes the same
// picture, byte for byte.

#include "ExportCatalogue.h"

#include "platform/desktop/DesktopShareSheet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

struct Outcome {
    std::vector<float> progress;
    std::vector<std::string> log; // from the export's start
    std::vector<uint8_t> picture; // the gallery's PNG, or the shared JPEG
    int frames = 0;
};

Outcome Export(engine::FrameTiming timing, bool share) {
    apptest::ExportRun app([&](launch::LaunchOptions& options) { options.headlessTiming = timing; });
    app.LayerNamed("face").SetColor("skin", {0.9f, 0.75f, 0.6f, 1});
    app.LayerNamed("stars").SetPart(2);
    Outcome outcome;
    std::vector<float>& progress = app.RecordProgress();
    const size_t logBefore = app.LogLines().size();
    share ? app.Hub().ShareAvatar() : app.Hub().ExportAvatar();
    // The real clock counts the time frames really take; a millisecond's sleep keeps the loop gentle.
    while (app.Find("exporter") && outcome.frames < 20000) {
        app.Engine().RunFrame();
        ++outcome.frames;
        if (timing == engine::FrameTiming::RealTime)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    outcome.progress = progress;
    std::vector<std::string> log = app.LogLines();
    // Each run has a data folder of its own, which some lines name.
    const std::string data = app.DataFolder().string();
    for (size_t i = logBefore; i < log.size(); ++i) {
        std::string line = log[i];
        if (size_t at = line.find(data); at != std::string::npos)
            line.replace(at, data.size(), "DATA");
        outcome.log.push_back(line);
    }
    std::filesystem::path file = share ? app.DataFolder() / platform::DesktopShareSheet::sharedFileName
                                       : (app.GalleryFiles().empty() ? std::filesystem::path() : app.GalleryFiles()[0]);
    outcome.picture = engine::ReadFileBytes(file).value_or(std::vector<uint8_t>());
    return outcome;
}

TEST(ExportClock, OnEitherClockTheExportReportsTheSameAndMakesTheSamePicture) {
    for (bool share : {false, true}) {
        SCOPED_TRACE(share ? "share" : "save");
        Outcome simulated = Export(engine::FrameTiming::Simulated, share);
        Outcome real = Export(engine::FrameTiming::RealTime, share);
        ASSERT_FALSE(simulated.progress.empty());
        EXPECT_EQ(simulated.progress.back(), 1);
        EXPECT_EQ(real.progress, simulated.progress);
        EXPECT_EQ(real.log, simulated.log);
        ASSERT_FALSE(simulated.picture.empty());
        EXPECT_TRUE(real.picture == simulated.picture) << "the same bytes";
    }
}

} // namespace
