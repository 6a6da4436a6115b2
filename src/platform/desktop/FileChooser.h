#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// A file chooser of the desktop that is open while the app runs on: the desktop gallery polls it once a
// frame until it tells what the user chose. Destroying it closes a chooser still open.
class FileChooser {
public:
    struct Outcome {
        std::optional<std::filesystem::path> file; // none: closed without a choice, or failed
        std::string error;                         // why there is no file
    };

    virtual ~FileChooser() = default;
    // Returns without waiting: none while the user is choosing, then the outcome once.
    virtual std::optional<Outcome> Poll() = 0;
};

} // namespace platform
