// The export through the real binary, as a user's script runs it: --gallery-dir receives the picture,
// and the alert's OK closes it.

#include "ExportCatalogue.h"
#include "ScriptBinary.h"

#include "engine/image/ImageCodec.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using apptest::RunBinary;

// Writes a script, runs the real binary on it as a separate program, and then judges the run by
// the files it leaves: the picture, the log and two scene dumps. The dumps are taken before and
// after OK is tapped, and the helper looks in them for an active object of a given name. An object
// that is absent and one that is inactive both give false.
bool ActiveIn(const std::filesystem::path& dumpFile, const std::string& name) {
    nlohmann::json dump = nlohmann::json::parse(*engine::ReadFileText(dumpFile));
    for (const auto& object : dump["objects"])
        if (object["name"] == name && object["active"] == true)
            return true;
    return false;
}

TEST(ExportBinary, AScriptedExportLeavesOnePictureInTheGalleryFolderAndAnAlertThatOkCloses) {
    enginetest::TemporaryFolder folder;
    const std::filesystem::path gallery = folder.path / "G";
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before the binary reads it. The wait gives the export time to finish before the first dump.
    std::ofstream(folder.path / "script.txt") << "tap-object menuButton\n"
                                                 "tap-object ExportAvatar\n"
                                                 "tap-object StartExport\n"
                                                 "wait 3\n"
                                                 "dump-scene "
                                              << (folder.path / "alert.json").string() << "\n"
                                              << "tap-object OK\n"
                                                 "frames 2\n"
                                                 "dump-scene "
                                              << (folder.path / "after.json").string() << "\n";
    int status = RunBinary({"--headless", "--screen", "540x960@240", "--region", "US", "--assets",
                            apptest::ExportCatalogue().folder.path.string(), "--data-dir",
                            (folder.path / "data").string(), "--gallery-dir", gallery.string(), "--log",
                            (folder.path / "log.txt").string(), "--script", (folder.path / "script.txt").string()});
    // Stops here on failure, since everything below reads files that the run should have written.
    ASSERT_EQ(status, 0);

    std::vector<std::filesystem::path> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(gallery))
        pictures.push_back(entry.path());
    ASSERT_EQ(pictures.size(), 1u);
    auto png = engine::ReadFileBytes(pictures[0]);
    engine::ImageCodec::Picture picture = engine::ImageCodec::Decode(*png);
    EXPECT_EQ(picture.width, 1024);
    EXPECT_EQ(picture.height, 1024);
    // In a PNG the 8-byte signature, the chunk length and type (4 bytes each), width and height (4
    // each) and the bit depth come first, which puts the colour type at byte 25.
    EXPECT_EQ((*png)[25], 6) << "colour type RGBA";
    EXPECT_NE(engine::ReadFileText(folder.path / "log.txt")->find("Save image to gallery finished successfully.\n"),
              std::string::npos);
    EXPECT_TRUE(ActiveIn(folder.path / "alert.json", "AlertDialog"));
    EXPECT_FALSE(ActiveIn(folder.path / "after.json", "AlertDialog"));
    EXPECT_FALSE(ActiveIn(folder.path / "after.json", "exporter"));
}

} // namespace
