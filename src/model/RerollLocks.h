#pragma once

#include <string>

namespace engine {
class Settings;
}

namespace model {

// Which top-level layers a random avatar keeps as they are, parts and colours: a lock per layer, kept
// in the stored settings as "rerollLock-" + title (1 while locked, no key otherwise) so that it lasts
// from one start to the next. The scene's lock toggle sets them and hands them to the hub, whose
// RandomAvatar reads them through LockedLayers.
class RerollLocks {
public:
    explicit RerollLocks(engine::Settings& settings) : settings(&settings) {}

    bool IsLocked(const std::string& title) const;
    void SetLocked(const std::string& title, bool locked);

private:
    static std::string Key(const std::string& title) { return "rerollLock-" + title; }

    engine::Settings* settings;
};

} // namespace model
