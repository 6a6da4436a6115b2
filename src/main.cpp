// The avatar maker: parses the options, opens a window or runs headless, and runs the app until the
// user quits or the script ends.

#include "launch/AppSession.h"
#include "launch/LaunchOptions.h"
#include "launch/RenderLaunch.h"
#include "render/RenderOptions.h"

#include <filesystem>
#include <iostream>
#include <random>
#include <system_error>

namespace {

// The built resources: the --assets folder, else an "assets" folder next to the binary (an installed
// or copied app), else the folder of the build that made the binary.
std::filesystem::path FindAssets(const std::filesystem::path& asked, const char* programPath) {
    if (!asked.empty())
        return asked;
    std::error_code error;
    std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", error);
    if (error)
        program = std::filesystem::absolute(programPath);
    std::filesystem::path beside = program.parent_path() / "assets";
    if (std::filesystem::is_directory(beside))
        return beside;
    return AVATAR_ASSETS_DIR;
}

// The script lines are those of a running session, features included, so the help starts one quietly,
// headless, on a data folder of its own that is removed afterwards.
int PrintHelp(launch::LaunchOptions options) {
    std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("avatar-maker-help-" + std::to_string(std::random_device{}()));
    options.headless = true;
    options.echoLog = false;
    options.dataFolder = scratch;
    options.scriptFile.clear();
    std::string scriptLines;
    {
        launch::AppSession session(options);
        scriptLines = session.Script().Help();
    }
    std::filesystem::remove_all(scratch);
    std::cout << "Usage: avatar-maker [options]\n"
                 "       avatar-maker render ... (below)\n\n"
              << launch::LaunchOptions::Usage() << "\n"
              << render::RenderOptions::Usage()
              << "\nScript lines (# starts a comment, \"quotes\" keep words together; coordinates are screen\n"
                 "pixels, origin top left):\n"
              << scriptLines;
    return 0;
}

// `avatar-maker render ...`: the avatar files into pictures, without a window.
int Render(const std::vector<std::string>& arguments, const char* programPath) {
    try {
        render::RenderOptions options = render::RenderOptions::Parse(arguments);
        if (options.helpRequested) {
            std::cout << render::RenderOptions::Usage();
            return 0;
        }
        options.assetsFolder = FindAssets(options.assetsFolder, programPath);
        launch::RunRender(options, std::cerr);
    } catch (const render::UsageError& e) {
        std::cerr << "avatar-maker render: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "avatar-maker render: " << e.what() << "\n";
        return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "render")
        return Render({argv + 2, argv + argc}, argv[0]);
    launch::LaunchOptions options;
    try {
        options = launch::LaunchOptions::Parse({argv + 1, argv + argc});
        options.assetsFolder = FindAssets(options.assetsFolder, argv[0]);
        if (options.helpRequested)
            return PrintHelp(options);
        launch::AppSession session(options);
        if (!options.scriptFile.empty())
            return session.RunScript(options.scriptFile, std::cerr);
        session.RunUntilQuit();
        return 0;
    } catch (const launch::OptionError& e) {
        std::cerr << "avatar-maker: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "avatar-maker: " << e.what() << "\n";
        return 1;
    }
}
