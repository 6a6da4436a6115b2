#pragma once

#include "engine/scene/Component.h"
#include "platform/services/ShareSheet.h"

#include <filesystem>
#include <string>

namespace engine {
class Engine;
class Image;
class Label;
} // namespace engine

namespace platform {

// The desktop's share sheet: an in-app modal sheet (the object "ShareSheet") that shows the shared
// picture and text. It writes the picture, as given (JPEG), into the app's data folder and offers to
// copy the text to the clipboard ("CopyText"), to open the picture's folder in the file manager
// ("OpenFolder", a file:// address opened without a shell) and to close ("CloseShareSheet"); the back
// key closes it too. launch::PlatformBackends hands the scene a factory that creates it on the canvas
// for the export, with its words in the device's language.
class DesktopShareSheet final : public engine::ComponentOf<DesktopShareSheet>, public ShareSheet {
public:
    static constexpr const char* sharedFileName = "shared-avatar.jpg";

    // The sheet's own words and the direction they read in: from right to left, its buttons run from
    // the right.
    struct Words {
        std::string title;
        std::string copyText;
        std::string openFolder;
        std::string close;
        bool rightToLeft = false;
    };

    engine::Image* picture = nullptr;
    engine::Label* text = nullptr;

    // Builds the hidden sheet as the last child of `canvas`.
    static DesktopShareSheet& Create(engine::Engine& engine, engine::GameObject& canvas, const Words& words);

    void Show(ShareContent content) override;
    void CopyText();
    void OpenFolder();
    void Close();

    const ShareContent& Content() const { return content; }
    // The file the last shared picture was written to; empty before the first share or after a failure.
    const std::filesystem::path& SharedFile() const { return sharedFile; }
    // "file://" and the absolute folder, every byte outside the unreserved set and "/" percent-encoded.
    static std::string FolderAddress(const std::filesystem::path& folder);

private:
    ShareContent content;
    std::filesystem::path sharedFile;
};

} // namespace platform
