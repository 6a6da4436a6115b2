#pragma once

#include "platform/desktop/DesktopFileKind.h"
#include "platform/desktop/FileChooser.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

// A desktop file chooser (zenity, kdialog) run as a child process without a shell: the program and its
// arguments go to the system as an argument vector, so no file or folder name can change what runs, and
// the chosen path is read from the child's standard output. DesktopGalleryPicker starts one per pick and
// polls it once a frame; destroying it ends a chooser still open.
class ChooserProcess final : public FileChooser {
public:
    // Starts `arguments[0]`, an absolute path, with the rest as its arguments. Throws std::system_error
    // when it cannot be started.
    explicit ChooserProcess(const std::vector<std::string>& arguments);
    ~ChooserProcess() override;
    ChooserProcess(const ChooserProcess&) = delete;
    ChooserProcess& operator=(const ChooserProcess&) = delete;

    // Reads what the child wrote without waiting; once it has ended, its outcome (then every later call
    // returns none).
    std::optional<Outcome> Poll() override;

    // The file chooser of the desktop for files of `kind`: zenity, else kdialog, found on PATH and opened
    // in `folder`; none when neither is installed.
    static std::unique_ptr<ChooserProcess> StartChooser(const DesktopFileKind& kind,
                                                        const std::filesystem::path& folder);
    // The first executable file so named in the folders of PATH.
    static std::optional<std::filesystem::path> FindProgram(const std::string& name);

private:
    void ReadAvailable();

    pid_t pid = -1;
    int output = -1;
    std::string written;
};

} // namespace platform
