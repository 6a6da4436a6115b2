/*
 * Turns the command line into a LaunchOptions value. Parse goes through the arguments once,
 * setting flags directly and passing the value of each other option to a reader from a table. The
 * readers convert and check the text with the helpers above them, and whatever they refuse leaves
 * as an OptionError naming the option. Options that aren't given keep the defaults of the struct.
 */
#include "launch/LaunchOptions.h"

#include "platform/locale/LocaleNames.h"

#include <charconv>
#include <functional>
#include <map>

namespace launch {

namespace {

// Accepts the text only if the number fills it completely, so "12px", an empty text and a leading
// space or plus sign are refused. A value too large for `Number` is an error as well, and so is a
// minus sign when `Number` is unsigned, as for `--seed`.
template <class Number> Number ParseNumber(const std::string& text, const std::string& option) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw OptionError(option + ": '" + text + "' is not a number");
    return value;
}

// "WxH" or "WxH@DPI".
void ParseScreen(const std::string& text, LaunchOptions& options) {
    size_t times = text.find('x');
    size_t at = text.find('@');
    // An `@` before the `x` is refused here, because the height's length below is the distance
    // between the two.
    if (times == std::string::npos || (at != std::string::npos && at < times))
        throw OptionError("--screen: expected WxH or WxH@DPI, not '" + text + "'");
    options.screenWidth = ParseNumber<int>(text.substr(0, times), "--screen");
    // In "1080x1920@480" the `x` is at 4 and the `@` at 9, so the height is the 4 characters from
    // 5. Without an `@`, `at` is npos and the length becomes huge, which substr cuts at the end of
    // the text.
    options.screenHeight = ParseNumber<int>(text.substr(times + 1, at - times - 1), "--screen");
    // Without a density the one already in the options stays, which is 480 unless an earlier
    // `--screen` set another.
    if (at != std::string::npos)
        options.screenDpi = ParseNumber<float>(text.substr(at + 1), "--screen");
    // Zero and negative sizes parse as numbers, so they are caught here; 16384 itself is still
    // allowed for each side.
    if (options.screenWidth <= 0 || options.screenHeight <= 0 || options.screenWidth > 16384 ||
        options.screenHeight > 16384 || options.screenDpi <= 0)
        throw OptionError("--screen: '" + text + "' is not a usable screen");
}

// The value that `word` names among `choices`; `expected` lists the words for the message.
template <class Value>
Value ParseChoice(const std::string& option, const std::string& word, const std::map<std::string, Value>& choices,
                  const char* expected) {
    // The match is exact, including case: "android" is found, "Android" is an error.
    auto found = choices.find(word);
    if (found == choices.end())
        throw OptionError(option + ": expected " + expected + ", not '" + word + "'");
    return found->second;
}

engine::PlatformKind ParsePlatform(const std::string& name) {
    // Built on the first call and kept. A new platform needs its word here, in the message below
    // and in Usage.
    static const std::map<std::string, engine::PlatformKind> platforms = {
        {"desktop", engine::PlatformKind::Desktop},
        {"android", engine::PlatformKind::Android},
        {"ios", engine::PlatformKind::Ios},
    };
    return ParseChoice("--platform", name, platforms, "desktop, android or ios");
}

// An empty result from RegionCode means that the text isn't a region. What is kept is the code it
// returned, not the text as typed.
std::string ParseRegion(const std::string& text) {
    std::string region = platform::RegionCode(text);
    if (region.empty())
        throw OptionError("--region: expected a region code of two letters (DE, US, ...), not '" + text + "'");
    return region;
}

engine::NetworkReachability ParseNetwork(const std::string& name) {
    static const std::map<std::string, engine::NetworkReachability> states = {
        {"lan", engine::NetworkReachability::ReachableViaLocalAreaNetwork},
        {"carrier", engine::NetworkReachability::ReachableViaCarrierDataNetwork},
        {"none", engine::NetworkReachability::NotReachable},
    };
    return ParseChoice("--network", name, states, "lan, carrier or none");
}

} // namespace

LaunchOptions LaunchOptions::Parse(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    using Reader = std::function<void(const std::string&)>;
    // Each reader writes straight into `options` through a reference, so the table must not
    // outlive this call. A repeated option overwrites its earlier value, except `--set`, which
    // collects them.
    const std::map<std::string, Reader> valued = {
        {"--screen", [&](const std::string& v) { ParseScreen(v, options); }},
        {"--data-dir", [&](const std::string& v) { options.dataFolder = v; }},
        {"--assets", [&](const std::string& v) { options.assetsFolder = v; }},
        {"--language", [&](const std::string& v) { options.language = v; }},
        {"--region", [&](const std::string& v) { options.region = ParseRegion(v); }},
        {"--platform", [&](const std::string& v) { options.platform = ParsePlatform(v); }},
        {"--set",
         [&](const std::string& v) {
             // Only the form is checked, as the scene's keys aren't known yet; AppSession applies
             // the values and reports unknown keys.
             if (v.find('=') == std::string::npos)
                 throw OptionError("--set: expected KEY=VALUE, not '" + v + "'");
             options.sceneValues.push_back(v);
         }},
        {"--gallery-dir", [&](const std::string& v) { options.galleryFolder = v; }},
        {"--gallery-access",
         [&](const std::string& v) {
             auto status = platform::ParseGalleryAccessStatus(v);
             if (!status)
                 throw OptionError("--gallery-access: expected authorised, denied or restricted, not '" + v + "'");
             options.galleryAccess = *status;
         }},
        {"--network", [&](const std::string& v) { options.network = ParseNetwork(v); }},
        {"--seed", [&](const std::string& v) { options.seed = ParseNumber<uint32_t>(v, "--seed"); }},
        {"--log", [&](const std::string& v) { options.logFile = v; }},
        {"--script", [&](const std::string& v) { options.scriptFile = v; }},
    };
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--frame-stats") {
            options.frameStats = true;
        } else if (argument == "--help" || argument == "-h") {
            // Only noted, without ending the loop, so an invalid option after `--help` still
            // throws.
            options.helpRequested = true;
        } else if (auto reader = valued.find(argument); reader != valued.end()) {
            if (i + 1 >= arguments.size())
                throw OptionError(argument + " needs a value");
            // Moves past the value, so the loop doesn't read it as an option. The value is taken
            // whatever it looks like: `--log --headless` logs to a file called "--headless" and
            // leaves the headless flag unset.
            reader->second(arguments[++i]);
        } else {
            throw OptionError("unknown option '" + argument + "' (see --help)");
        }
    }
    return options;
}

// The text is a literal, so the pointer stays valid for the whole run. It repeats defaults that
// are set elsewhere, such as the 1080x1920@480 of the struct, and has to change together with
// them.
const char* LaunchOptions::Usage() {
    return "Options:\n"
           "  --headless               no window: software rendering to memory, simulated clock\n"
           "  --screen WxH[@DPI]       screen size in pixels and density (default 1080x1920@480)\n"
           "  --data-dir DIR           the app's data folder (default: the per-user data folder)\n"
           "  --assets DIR             the built-in resources (default: next to the binary)\n"
           "  --language NAME          device language by English name (German, Ukrainian, ...)\n"
           "  --region CC              device region, two letters (default: the locale's)\n"
           "  --platform NAME          desktop | android | ios: the platform the app behaves as\n"
           "  --set KEY=VALUE          override a scene value (Component.field); unknown keys are errors\n"
           "  --gallery-dir DIR        the desktop's photo gallery (default: XDG Pictures/avatar-maker), where\n"
           "                           pictures and avatar files are exported and avatar files imported from;\n"
           "                           pictures for the background are picked from it (default: XDG Pictures)\n"
           "  --gallery-access STATUS  the gallery's answer to an access request: authorised (default),\n"
           "                           denied or restricted\n"
           "  --network STATE          how the device is connected: lan, carrier (mobile data only) or none\n"
           "                           (default: as the network interfaces show)\n"
           "  --seed N                 seed of the random numbers\n"
           "  --log FILE               also write the debug log to FILE\n"
           "  --script FILE            run the script, then exit (lines below)\n"
           "  --frame-stats            print the frames run and presented so far once a second\n"
           "  --help                   this text\n";
}

} // namespace launch
