/*
 * Turns a layer title into one settings entry, where a missing key reads as 0 and so means
 * unlocked.
 */
#include "model/RerollLocks.h"

#include "engine/settings/Settings.h"

namespace model {

bool RerollLocks::IsLocked(const std::string& title) const { return settings->GetInt(Key(title), 0) == 1; }

void RerollLocks::SetLocked(const std::string& title, bool locked) {
    if (locked)
        settings->SetInt(Key(title), 1);
    else
        settings->DeleteKey(Key(title));
}

} // namespace model
