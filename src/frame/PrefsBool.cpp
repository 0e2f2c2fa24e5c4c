#include "frame/PrefsBool.h"

#include "platform/Api.h"

namespace raduga {

void PrefsBool::SetBool(const std::string& key, bool value) { PlayerPrefs::setInt(key, value ? 1 : 0); }

bool PrefsBool::GetBool(const std::string& key, bool defaultValue) {
    if (!PlayerPrefs::hasKey(key)) return defaultValue;
    return PlayerPrefs::getInt(key, 0) != 0;
}

}  // namespace raduga
