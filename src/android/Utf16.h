#pragma once
// Java strings are UTF-16. JNI's NewStringUTF takes "modified UTF-8", which has no four-byte
// sequences, so emoji in dialog texts would be refused or garbled: texts cross as UTF-16 instead.
#include <string>
#include <string_view>

namespace raduga::android {

/// UTF-8 to UTF-16; a malformed or overlong sequence becomes U+FFFD and decoding goes on.
std::u16string utf8ToUtf16(std::string_view utf8);

/// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view utf16);

}  // namespace raduga::android
