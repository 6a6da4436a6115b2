// The command-line renderer through the real binary: the picture of an avatar file is the one the app
// exports for the same avatar, pixel for pixel, with the background or without and at another size; a
// batch of random avatars is the same for a seed whatever the jobs; every refused file or option is
// named with the reason, and the exit status tells a bad file (1) from a bad command line (2).

#include "ExportCatalogue.h"
#include "ScriptBinary.h"

#include "engine/image/ImageCodec.h"
#include "export/ExportChoice.h"
#include "model/Layers.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using apptest::ExportRun;

// What one run of the binary leaves behind: its exit status and the text of its errors file, empty
// when that file cannot be read. Tests attach the text to their status checks, so a failing run
// shows the renderer's own message.
struct Rendered {
    int status;
    std::string errors;
};

// Callers pass only what follows the subcommand, as "render" is put in front here. The errors file
// has one fixed name per folder and is read into the result before returning, so runs may share a
// folder one after another but not at the same time.
Rendered Render(const enginetest::TemporaryFolder& folder, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "render");
    std::filesystem::path errors = folder.path / "render-errors.txt";
    int status = apptest::RunBinary(arguments, errors);
    return {status, engine::ReadFileText(errors).value_or("")};
}

// An unreadable file fails the test here and gives an empty picture, so the caller can carry on.
// The check matters because two empty pictures would compare as equal.
engine::ImageCodec::Picture Decoded(const std::filesystem::path& file) {
    auto bytes = engine::ReadFileBytes(file);
    EXPECT_TRUE(bytes) << file;
    return bytes ? engine::ImageCodec::Decode(*bytes) : engine::ImageCodec::Picture{};
}

// Turns the choice the app exports with into the renderer's options, so one value drives both
// sides of a comparison. A size of 512 gives "--size 512"; the background needs an option only
// when it is left out.
std::vector<std::string> ChoiceArguments(const ExportChoice& choice) {
    std::vector<std::string> arguments{"--size", std::to_string(choice.size)};
    if (!choice.background)
        arguments.push_back("--no-background");
    return arguments;
}

// Exports the avatar on the app's hub as `choice` says, as a press on the sheet's button would, and
// gives the picture saved to the gallery.
std::filesystem::path ExportInTheApp(ExportRun& app, const ExportChoice& choice) {
    // ExportAvatar takes no argument: the choice reaches it through the settings, so it has to be
    // stored first.
    choice.Store(app.Engine().GetSettings());
    app.Hub().ExportAvatar();
    // The export runs over many frames and is over when the "exporter" object is gone. The wait
    // ends then, or after 30 rounds, and the file check below reports an export that left no
    // picture.
    for (int second = 0; second < 30 && app.Find("exporter"); ++second)
        app.Script().Wait(1);
    std::vector<std::filesystem::path> files = app.GalleryFiles();
    EXPECT_EQ(files.size(), 1u);
    return files.empty() ? std::filesystem::path() : files.back();
}

// The folder is given by a function, so filling the static table below does not touch a catalogue.
// It is asked for the app's options and again for --assets, and has to name the same folder both
// times.
struct Catalogue {
    const char* name;
    std::function<std::filesystem::path()> assets;
    // Makes an avatar worth comparing on the app's hub.
    std::function<void(ExportRun&)> dress;
};

const Catalogue catalogues[] = {
    {"the export catalogue: tints, a multiselect layer with colours of its own",
     [] { return apptest::ExportCatalogue().folder.path; }, apptest::DressAsTheReference},
    {"the shipped catalogue: a random avatar", [] { return std::filesystem::path(AVATAR_ASSETS_DIR); },
     [](ExportRun& app) { app.Hub().RandomAvatar(); }},
};

TEST(RenderBinary, ThePictureOfASavedAvatarIsTheOneTheAppExports) {
    // The defaults, then one field changed at a time. With two catalogues that makes six cases,
    // each with an app of its own, which is why the gallery is expected to hold exactly one file.
    const ExportChoice choices[] = {{}, {.background = false}, {.size = 512}};
    for (const Catalogue& catalogue : catalogues) {
        for (const ExportChoice& choice : choices) {
            SCOPED_TRACE(std::string(catalogue.name) + ", " + std::to_string(choice.size) +
                         (choice.background ? " with" : " without") + " background");
            ExportRun app([&](launch::LaunchOptions& options) { options.assetsFolder = catalogue.assets(); });
            catalogue.dress(app);
            // Saved before the export and with no change in between, so the slot file and the
            // exported picture describe the same avatar.
            app.Hub().SaveAvatar("slot1");
            std::filesystem::path exported = ExportInTheApp(app, choice);

            std::filesystem::path rendered = app.DataFolder().parent_path() / "rendered.png";
            std::vector<std::string> arguments{(app.DataFolder() / "slot1.avatar").string(), "-o", rendered.string(),
                                               "--assets", catalogue.assets().string()};
            for (const std::string& argument : ChoiceArguments(choice))
                arguments.push_back(argument);
            enginetest::TemporaryFolder folder;
            Rendered result = Render(folder, arguments);
            ASSERT_EQ(result.status, 0) << result.errors;
            engine::ImageCodec::Picture want = Decoded(exported), got = Decoded(rendered);
            // The sides are checked apart from the pixels, since the bytes alone do not tell the
            // shape: 512x512 and 256x1024 both take 1048576 bytes of RGBA.
            EXPECT_EQ(got.width, choice.size);
            EXPECT_EQ(got.height, choice.size);
            EXPECT_TRUE(got.rgba == want.rgba) << "the rendered pixels differ from the exported ones";
        }
    }
}

TEST(RenderBinary, RefusesWhatItCannotRenderNamingTheFileAndTheReason) {
    enginetest::TemporaryFolder folder;
    // Gives back the path, so a case can write its file inside its own argument list. Those files
    // all exist once the table is built, before the first run.
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(folder.path / name) << text;
        return (folder.path / name).string();
    };
    // No run in this test passes --assets, so the renderer's default catalogue must have a "hair"
    // layer with a part 1.
    const std::string good = write("good.avatar", R"({"parts": [{"title": "hair", "parts": [1]}], "colors": []})");
    const std::string picture = (folder.path / "out.png").string();
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        int status;
        std::string message;
    };
    // Messages are looked for as substrings. The one for part 99 stops at "0 to", so adding hair
    // parts to the catalogue does not break it.
    const Case cases[] = {
        {"a missing file", {(folder.path / "none.avatar").string(), "-o", picture}, 1, "none.avatar: no such file"},
        {"text that is no JSON",
         {write("bad.avatar", "{\"parts\": ["), "-o", picture},
         1,
         "bad.avatar: the avatar file is no JSON"},
        {"an unknown layer",
         {write("hat.avatar", R"({"parts": [{"title": "hats", "parts": [0]}]})"), "-o", picture},
         1,
         "hat.avatar: it names the layer \"hats\", which the catalogue does not have"},
        {"an unknown part",
         {write("part.avatar", R"({"parts": [{"title": "hair", "parts": [99]}]})"), "-o", picture},
         1,
         "part.avatar: it names the part 99 of the layer \"hair\", which has the parts 0 to"},
        {"a folder for a picture that cannot be made",
         {good, "-o", (folder.path / "missing" / "out.png").string()},
         1,
         "out.png: cannot be written: No such file or directory"},
        {"a size of 0",
         {good, "-o", picture, "--size", "0"},
         2,
         "--size: expected a side from 1 to 4096 pixels, not 0"},
        {"a size that is no number",
         {good, "-o", picture, "--size", "big"},
         2,
         "--size: expected a side in pixels, not 'big'"},
        {"a picture of no known kind",
         {good, "-o", (folder.path / "out.gif").string()},
         2,
         "-o: the picture's name must end in .png, .jpg or .jpeg"},
        {"no output", {good}, 2, "-o is missing"},
        {"an unknown option", {good, "-o", picture, "--colour"}, 2, "unknown option '--colour'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rendered result = Render(folder, c.arguments);
        EXPECT_EQ(result.status, c.status);
        EXPECT_NE(result.errors.find("avatar-maker render: "), std::string::npos) << result.errors;
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
        // Holds only while nothing has written out.png, so the good render has to come after this
        // loop.
        EXPECT_FALSE(std::filesystem::exists(picture));
    }
    // The good file renders, as a JPEG too, which is opaque.
    ASSERT_EQ(Render(folder, {good, "-o", picture}).status, 0);
    // No --size was given, so this is the renderer's default side.
    EXPECT_EQ(Decoded(picture).width, 1024);
    const std::string jpeg = (folder.path / "out.jpg").string();
    ASSERT_EQ(Render(folder, {good, "-o", jpeg, "--no-background", "--size", "256"}).status, 0);
    engine::ImageCodec::Picture opaque = Decoded(jpeg);
    EXPECT_EQ(opaque.width, 256);
    // Byte 3 is the alpha of the first pixel. JPEG stores no alpha, so it decodes as 255 even with
    // --no-background.
    EXPECT_EQ(opaque.rgba[3], 255);
    // JPEG is lossy, so white may come back slightly below 255.
    EXPECT_GE(opaque.rgba[0], 250) << "the transparent corner comes out white";
}

// The files of a batch folder, by name, with their bytes.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder) {
    // Keyed by name because a directory is listed in no set order. Comparing two such maps
    // compares the file names and every byte.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = *engine::ReadFileText(entry.path());
    return files;
}

TEST(RenderBinary, ABatchOfRandomAvatarsIsTheSameForASeedWhateverTheJobs) {
    enginetest::TemporaryFolder folder;
    auto batch = [&](const std::string& name, const std::string& seed, const std::string& jobs) {
        std::filesystem::path out = folder.path / name;
        Rendered result =
            Render(folder, {"--random", "5", "--seed", seed, "-o", out.string(), "--size", "256", "--jobs", jobs});
        EXPECT_EQ(result.status, 0) << result.errors;
        return FilesIn(out);
    };
    std::map<std::string, std::string> first = batch("a", "7", "1");
    // Five avatars, each with a picture and an avatar file, numbered from 001.
    ASSERT_EQ(first.size(), 10u);
    for (const char* name : {"avatar-001.png", "avatar-001.avatar", "avatar-005.png", "avatar-005.avatar"})
        EXPECT_TRUE(first.contains(name)) << name;
    EXPECT_NE(first["avatar-001.avatar"], first["avatar-002.avatar"]) << "each avatar is drawn anew";
    // Same seed with four jobs instead of one: all ten files must match, names and bytes.
    EXPECT_EQ(batch("b", "7", "4"), first);
    EXPECT_NE(batch("c", "8", "4")["avatar-001.avatar"], first["avatar-001.avatar"]);

    // A batch's avatar file renders to its batch picture.
    std::filesystem::path again = folder.path / "again.png";
    // The size must be the batch's 256 again for the pixels to match.
    ASSERT_EQ(
        Render(folder, {(folder.path / "a" / "avatar-003.avatar").string(), "-o", again.string(), "--size", "256"})
            .status,
        0);
    EXPECT_TRUE(Decoded(again).rgba == Decoded(folder.path / "a" / "avatar-003.png").rgba);
}

TEST(RenderBinary, TheHelpListsTheRenderer) {
    enginetest::TemporaryFolder folder;
    std::filesystem::path out = folder.path / "help.txt";
    // Run through the shell to redirect standard output into a file; the quotes keep paths with
    // spaces whole.
    std::string command = std::string("'") + AVATAR_MAKER_BINARY + "' --help > '" + out.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string help = engine::ReadFileText(out).value_or("");
    EXPECT_NE(help.find("avatar-maker render FILE.avatar -o OUT.png [--size N] [--no-background] [--assets DIR]"),
              std::string::npos);
    EXPECT_NE(help.find("avatar-maker render --random N --seed S -o DIR"), std::string::npos);
}

} // namespace
