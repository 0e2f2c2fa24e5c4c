#pragma once
// Booleans in the preference store, kept as the integers 1 and 0.
#include <string>

namespace raduga {

class PrefsBool {
public:
    static void SetBool(const std::string& key, bool value);
    /// True when the key holds any integer but 0; the default when the key was never stored.
    static bool GetBool(const std::string& key, bool defaultValue);
};

}  // namespace raduga
