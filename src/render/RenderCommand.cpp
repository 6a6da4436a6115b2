/*
 * Carries out a parsed render command, from the options to files on disk. Run checks that there is
 * a catalogue, builds the worker pool and the stage, and goes to RenderOne or RenderBatch. In
 * both, an avatar is put on the stage's hub, AvatarRenderer plans a picture from that hub, and the
 * picture is then encoded and written. Errors on the way are rethrown with the name of the file
 * they concern, and Run turns them into a line of text and the exit status.
 */
#include "render/RenderCommand.h"

#include "engine/Engine.h"
#include "engine/tasks/WorkerPool.h"
#include "model/Layers.h"
#include "render/AvatarRenderer.h"
#include "render/AvatarStage.h"
#include "render/CatalogueAvatarReader.h"
#include "storage/AvatarFile.h"

#include <exception>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace render {

namespace {

// A failure that belongs to one file: the message starts with its name.
class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason) {}
};

// Two try blocks, so that the error names the right file: reading and showing are charged to the
// avatar file, planning, encoding and writing to the output.
void RenderOne(const RenderOptions& options, AvatarStage& stage, engine::Engine& engine, engine::WorkerPool& pool) {
    try {
        stage.Show(CatalogueAvatarReader::Read(options.avatarFile, stage.Hub()));
    } catch (const std::exception& error) {
        throw FileError(options.avatarFile, error.what());
    }
    try {
        std::unique_ptr<BandComposer> picture = AvatarRenderer::Plan(stage.Hub(), options.choice, engine.Log());
        AvatarRenderer::Write(options.output, AvatarRenderer::Encode(*picture, options.choice, pool));
    } catch (const std::exception& error) {
        throw FileError(options.output, error.what());
    }
}

// "avatar-001" ... with as many digits as the count needs, three at least, so that names sort in order.
std::string BatchName(int number, int count) {
    std::string digits = std::to_string(number);
    // Number 7 of 12 becomes "avatar-007", and 7 of 1500 becomes "avatar-0007". The min below
    // keeps the unsigned subtraction from wrapping if the number has more digits than the width.
    size_t width = std::max<size_t>(3, std::to_string(count).size());
    return "avatar-" + std::string(width - std::min(width, digits.size()), '0') + digits;
}

// One avatar of a batch: its file's text, and its picture planned, with a log of its own since the
// pictures are made on several threads at once.
struct BatchAvatar {
    std::string name;
    std::string text;
    // Declared before the picture that was planned with it, so it is destroyed after it.
    std::unique_ptr<engine::DebugLog> log;
    std::unique_ptr<BandComposer> picture;
};

void RenderBatch(const RenderOptions& options, AvatarStage& stage, engine::WorkerPool& pool) {
    std::error_code error;
    // A folder that exists already is no error, though the call then returns false; so the error
    // code and the folder itself are tested, not the return value.
    std::filesystem::create_directories(options.output, error);
    if (error || !std::filesystem::is_directory(options.output))
        throw FileError(options.output, "the folder cannot be made" + (error ? ": " + error.message() : ""));
    const int count = *options.randomCount;
    // Sized once, before the threads start: each task works on its own element, and none of them
    // moves.
    std::vector<BatchAvatar> avatars(static_cast<size_t>(count));
    // The hub and its random numbers on this thread, one avatar after another; then the pictures.
    for (int k = 0; k < count; ++k) {
        BatchAvatar& avatar = avatars[size_t(k)];
        avatar.name = BatchName(k + 1, count);
        avatar.text = storage::AvatarFile::Write(stage.ShowRandom());
        avatar.log = std::make_unique<engine::DebugLog>();
        avatar.log->SetEcho(false);
        try {
            // Must come before the next ShowRandom, which puts another avatar on the hub that the
            // plan is made from.
            avatar.picture = AvatarRenderer::Plan(stage.Hub(), options.choice, *avatar.log);
        } catch (const std::exception& failure) {
            throw FileError(options.output / (avatar.name + ".png"), failure.what());
        }
    }
    pool.ForEach(avatars.size(), [&](size_t k) {
        BatchAvatar& avatar = avatars[k];
        std::filesystem::path picture = options.output / (avatar.name + ".png");
        try {
            // Encode gets the same pool that runs this task, so the pool has to allow use from
            // inside its own tasks.
            AvatarRenderer::Write(picture, AvatarRenderer::Encode(*avatar.picture, options.choice, pool));
        } catch (const std::exception& failure) {
            throw FileError(picture, failure.what());
        }
        // Frees the plan as soon as its picture is written; otherwise the plans of the whole batch
        // would stay in memory until the vector goes.
        avatar.picture.reset();
        std::filesystem::path file = options.output / (avatar.name + ".avatar");
        try {
            // Written after the picture, so an avatar whose picture fails gets no new avatar file
            // either.
            AvatarRenderer::Write(file,
                                  std::span(reinterpret_cast<const uint8_t*>(avatar.text.data()), avatar.text.size()));
        } catch (const std::exception& failure) {
            throw FileError(file, failure.what());
        }
    });
}

} // namespace

int RenderCommand::Run(const RenderOptions& options, engine::Engine& engine, std::ostream& errors) {
    try {
        // Tested before the stage is built, so that missing resources are reported by folder.
        if (!engine.GetResources().Exists("xml/avatar"))
            throw FileError(options.assetsFolder, "the built-in resources have no catalogue (xml/avatar)");
        engine::WorkerPool pool(options.jobs);
        AvatarStage stage(engine);
        if (options.randomCount)
            RenderBatch(options, stage, pool);
        else
            RenderOne(options, stage, engine, pool);
        return 0;
    } catch (const std::exception& error) {
        errors << "avatar-maker render: " << error.what() << "\n";
        return 1;
    }
}

} // namespace render
