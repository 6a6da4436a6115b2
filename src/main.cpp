// The avatar maker: parses the options, opens a window or runs headless, and runs the app until the
// user quits or the script ends.

#include "launch/AppSession.h"
#include "launch/LaunchOptions.h"

#include <filesystem>
#include <iostream>
#include <system_error>

namespace {

// The built resources: the --assets folder, else an "assets" folder next to the binary (an installed
// or copied app), else the folder of the build that made the binary.
std::filesystem::path FindAssets(const launch::LaunchOptions& options, const char* programPath) {
    if (!options.assetsFolder.empty())
        return options.assetsFolder;
    std::error_code error;
    std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", error);
    if (error)
        program = std::filesystem::absolute(programPath);
    std::filesystem::path beside = program.parent_path() / "assets";
    if (std::filesystem::is_directory(beside))
        return beside;
    return AVATAR_ASSETS_DIR;
}

void PrintHelp(launch::AppSession* session) {
    std::cout << "Usage: avatar-maker [options]\n\n" << launch::LaunchOptions::Usage();
    if (session)
        std::cout << "\nScript lines (# starts a comment; coordinates are screen pixels, origin top left):\n"
                  << session->Script().Help();
}

} // namespace

int main(int argc, char** argv) {
    launch::LaunchOptions options;
    try {
        options = launch::LaunchOptions::Parse({argv + 1, argv + argc});
        options.assetsFolder = FindAssets(options, argv[0]);
        if (options.helpRequested)
            options.headless = true; // the help lists the script lines of a session, no window needed
        launch::AppSession session(options);
        if (options.helpRequested) {
            PrintHelp(&session);
            return 0;
        }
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
