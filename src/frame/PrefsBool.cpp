/*
 * Stores flags as integers and checks for the key first, so a stored 0 is not mistaken for an
 * absent key.
 */
#include "frame/PrefsBool.h"

#include "platform/Api.h"

namespace raduga {

void PrefsBool::SetBool(const std::string& key, bool value) { Prefs::setInt(key, value ? 1 : 0); }

bool PrefsBool::GetBool(const std::string& key, bool defaultValue) {
    if (!Prefs::has(key)) return defaultValue;
    return Prefs::getInt(key, 0) != 0;
}

}  // namespace raduga
