/*
 * Forwards the app's requests to the system and clock backends, which it holds by reference and
 * which must outlive it.
 */
#include "engine/app/Application.h"

#include "engine/app/DebugLog.h"
#include "engine/backend/LocalClock.h"
#include "engine/backend/SystemServices.h"

namespace engine {

Application::Application(ApplicationFacts facts, SystemServices& system, LocalClock& localClock, DebugLog& log)
    : facts(std::move(facts)), system(system), localClock(localClock), log(log) {}

void Application::OpenUrl(const std::string& url) {
    log.Write("Open URL: " + url);
    // With openUrls false the && skips the system call, so a headless run logs the address but no
    // failure.
    if (facts.openUrls && !system.OpenUrl(url))
        log.Write("No program could open " + url);
}

void Application::SetStoreWebPage(const std::string& page) { system.SetStoreWebPage(page); }

bool Application::SetClipboardText(const std::string& text) { return system.SetClipboardText(text); }

std::time_t Application::UtcNow() { return localClock.Now(); }

std::tm Application::LocalTime(std::time_t moment) { return localClock.LocalTime(moment); }

} // namespace engine
