/*
 * Turns the words of the command line into RenderOptions, or throws a UsageError that tells the
 * user what to change. Parse goes through the arguments once, in whatever order they come, and
 * checks single values as it meets them. Rules that join several options wait until the loop has
 * ended, when it is known what was given: the seed's need for a batch, then those in Check. The
 * picture format has no option of its own; Check takes it from the output's name.
 */
#include "render/RenderOptions.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace render {

namespace {

// Built on from_chars, which ignores the locale and takes no leading space or plus sign. A minus
// sign is read for signed types alone, so "-1" fails here as a seed but reaches the range check as
// a size.
template <class Number> Number ParseNumber(const std::string& text, const std::string& option, const char* expected) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12px" stops at the "p" and is refused. Empty text and
    // numbers too large for the type come back as errors.
    if (error != std::errc() || end != text.data() + text.size())
        throw UsageError(option + ": expected " + expected + ", not '" + text + "'");
    return value;
}

std::string Lowered(std::string text) {
    // The unsigned char matters: tolower is undefined for negative values, which a plain char can
    // hold for bytes outside ASCII.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The format a picture's name asks for.
ExportChoice::Format FormatOf(const std::filesystem::path& picture) {
    // "Cat.PNG" gives ".png". Just the last extension counts, so "cat.png.txt" is refused, as is a
    // name without one.
    std::string extension = Lowered(picture.extension().string());
    if (extension == ".png")
        return ExportChoice::Format::Png;
    if (extension == ".jpg" || extension == ".jpeg")
        return ExportChoice::Format::Jpeg;
    throw UsageError("-o: the picture's name must end in .png, .jpg or .jpeg, not '" + picture.string() + "'");
}

void Check(RenderOptions& options) {
    if (options.output.empty())
        throw UsageError("-o is missing: the picture to write, or the folder of a batch");
    if (options.randomCount) {
        if (!options.avatarFile.empty())
            throw UsageError("give either an avatar file or --random N, not both");
        // A batch leaves before FormatOf, because its output is a folder and need not end in a
        // picture's extension; the format keeps its default.
        return;
    }
    if (options.avatarFile.empty())
        throw UsageError("the avatar file to render is missing (or --random N for a batch)");
    options.choice.format = FormatOf(options.output);
}

} // namespace

RenderOptions RenderOptions::Parse(const std::vector<std::string>& arguments) {
    RenderOptions options;
    // The seed has a default of 1, so its value alone cannot show whether --seed was given.
    bool seedGiven = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Takes the next argument and moves the loop past it: for "--size 256" at index 0, i
        // becomes 1 here and 2 in the loop's own step. The argument reference still names the
        // option, which the error message relies on.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size())
                throw UsageError(argument + " needs a value");
            return arguments[++i];
        };
        if (argument == "--help" || argument == "-h") {
            options.helpRequested = true;
            // Returns before the final checks, so help works without -o or a file. A caller has to
            // look at helpRequested before using the other fields.
            return options;
        } else if (argument == "-o" || argument == "--output") {
            options.output = value();
        } else if (argument == "--size") {
            int size = ParseNumber<int>(value(), "--size", "a side in pixels");
            if (size < 1 || size > largestSize)
                throw UsageError("--size: expected a side from 1 to " + std::to_string(largestSize) + " pixels, not " +
                                 std::to_string(size));
            options.choice.size = size;
        } else if (argument == "--no-background") {
            options.choice.background = false;
        } else if (argument == "--assets") {
            options.assetsFolder = value();
        } else if (argument == "--random") {
            int count = ParseNumber<int>(value(), "--random", "a number of avatars");
            if (count < 1)
                throw UsageError("--random: expected at least one avatar, not " + std::to_string(count));
            options.randomCount = count;
        } else if (argument == "--seed") {
            // The type sets the upper limit: 4294967296 does not fit into uint32_t and is refused
            // by ParseNumber.
            options.seed = ParseNumber<uint32_t>(value(), "--seed", "a whole number from 0 to 4294967295");
            seedGiven = true;
        } else if (argument == "--jobs") {
            options.jobs = ParseNumber<size_t>(value(), "--jobs", "a number of pictures at once");
            // Zero is the field's own default with a meaning of its own, reached by leaving the
            // option out.
            if (options.jobs < 1)
                throw UsageError("--jobs: expected at least 1");
        } else if (!argument.empty() && argument[0] == '-') {
            // Known options are matched above, so what still starts with a dash is refused, not
            // taken for a file. A file named "-x.avatar" can be given as "./-x.avatar".
            throw UsageError("unknown option '" + argument + "' (see avatar-maker render --help)");
        } else if (options.avatarFile.empty()) {
            options.avatarFile = argument;
        } else {
            throw UsageError("one avatar file at a time: '" + argument + "' is one too many");
        }
    }
    if (seedGiven && !options.randomCount)
        throw UsageError("--seed is for a batch of --random avatars");
    Check(options);
    return options;
}

// The limits and defaults are written out by hand here: a change to largestSize or to the default
// seed needs the same change in this text.
const char* RenderOptions::Usage() {
    return "Rendering avatars without the app (the picture the export saves):\n"
           "  avatar-maker render FILE.avatar -o OUT.png [--size N] [--no-background] [--assets DIR]\n"
           "  avatar-maker render --random N --seed S -o DIR [--size N] [--no-background] [--assets DIR]\n"
           "  -o PICTURE | FOLDER      the picture to write (.png, or .jpg/.jpeg: on white), or the folder\n"
           "                           of a batch, which gets avatar-001.png and avatar-001.avatar ...\n"
           "  --size N                 the picture's side in pixels, 1 to 4096 (default 1024)\n"
           "  --no-background          leave the background layer out: transparent around the avatar\n"
           "  --random N --seed S      N random avatars, the same ones for the same seed (default 1)\n"
           "  --jobs N                 pictures made at once (default: one per processor)\n"
           "  --assets DIR             the built-in resources (default: next to the binary)\n"
           "  Exit status 0 when every picture is written, 1 when a file is missing, unreadable, names\n"
           "  a layer or part the catalogue does not have, or cannot be written, 2 for a bad option.\n";
}

} // namespace render
