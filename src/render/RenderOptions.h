#pragma once

#include "export/ExportChoice.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace render {

// A render command line that cannot run; the message names the option and what was wrong.
class UsageError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// What `avatar-maker render` was asked to do: one avatar file into one picture, or a batch of random
// avatars into a folder, each as the export sheet would make it (its size and background; PNG, or JPEG
// for an output named so). main.cpp parses it; tests fill it in directly.
struct RenderOptions {
    static constexpr int largestSize = 4096;

    std::filesystem::path avatarFile;   // one avatar; empty in a batch
    std::optional<int> randomCount;     // a batch of this many random avatars
    uint32_t seed = 1;                  // of the batch's random numbers
    std::filesystem::path output;       // the picture, or the batch's folder
    ExportChoice choice;                // size and background; the format follows the output's name
    std::filesystem::path assetsFolder; // empty: as the app finds its resources
    size_t jobs = 0;                    // pictures at once; 0: one per processor
    bool helpRequested = false;

    // Reads the arguments after "render"; throws UsageError.
    static RenderOptions Parse(const std::vector<std::string>& arguments);
    // The render part of --help.
    static const char* Usage();
};

} // namespace render
