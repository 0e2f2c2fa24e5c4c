/*
 * Reads JSON from disk under size and depth limits, and replaces files in a way that leaves the
 * old content in place when a write fails. Loading runs from the file checks through the depth
 * count to the parser, then hands the value to the caller's callback; a bad or partly taken file
 * is renamed out of the way. Successful writes and renames both bump one process-wide counter.
 */
#include "platform/services/JsonFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

namespace raduga {

namespace fs = std::filesystem;

namespace {

/// False as soon as arrays and objects nest deeper than `limit` (brackets inside strings do not count).
bool depthWithin(std::string_view text, int limit) {
    // Brackets are only counted here; whether they match is left to the parser. With limit 2,
    // "[[[" fails at the third bracket.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and expose its brackets to the count.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace

bool parseJson(std::string_view text, nlohmann::json& out, std::string& why, int maxDepth) {
    if (!depthWithin(text, maxDepth)) {
        why = "nested deeper than " + std::to_string(maxDepth);
        return false;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value. `out` is
    // assigned only after that check, so a failure leaves it as it was.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        why = "not valid JSON";
        return false;
    }
    out = std::move(j);
    return true;
}

namespace {
// Relaxed order is enough because the number guards no other data.
std::atomic<std::uint64_t> changes{0};
}  // namespace

std::uint64_t fileChanges() { return changes.load(std::memory_order_relaxed); }
void countFileChange() { changes.fetch_add(1, std::memory_order_relaxed); }

bool writeFileAtomic(const std::string& path, std::string_view bytes) {
    std::error_code ec;
    fs::path p(path);
    // An error here is ignored because the open below fails if the folder is missing.
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    // One write may take fewer bytes than asked, so the loop goes on from where it stopped.
    while (ok && left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n <= 0) {
            ok = false;
            break;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    // The data is flushed before the rename; otherwise a crash could leave the final name on
    // incomplete content.
    if (ok && ::fsync(fd) != 0) ok = false;
    if (fd >= 0 && ::close(fd) != 0) ok = false;
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) ok = false;
    if (ok && p.has_parent_path()) {
        // The rename itself reaches the disk with the folder's entry.
        int dfd = ::open(p.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
    }
    if (!ok && fd >= 0) ::unlink(tmp.c_str());
    if (ok) countFileChange();
    return ok;
}

JsonFile::Read JsonFile::read(nlohmann::json& out, std::string& why) const {
    std::error_code ec;
    if (!fs::exists(path_, ec)) return Read::absent;
    if (!fs::is_regular_file(path_, ec)) {
        why = "not a regular file";
        return Read::bad;
    }
    const auto size = fs::file_size(path_, ec);
    if (ec || size > kMaxBytes) {
        why = ec ? "cannot read its size" : "larger than " + std::to_string(kMaxBytes) + " bytes";
        return Read::bad;
    }
    std::ifstream in(path_, std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    // An empty file gets past this, since inserting nothing marks `buf` as failed and not `in`;
    // parseJson then rejects the empty text.
    if (!in && !in.eof()) {
        why = "cannot be read";
        return Read::bad;
    }
    return parseJson(buf.str(), out, why) ? Read::good : Read::bad;
}

JsonFile::Loaded JsonFile::load(const Take& take, const Report& report) const {
    Loaded l;
    nlohmann::json j;
    std::string why;
    l.read = read(j, why);
    if (l.read == Read::absent) return l;
    if (l.read == Read::good) l.taken = take(j, why);
    if (l.read == Read::good && l.taken == Taken::all) return l;
    // Kept for inspection instead of written over, nor over an earlier copy.
    l.aside = setAside();
    l.writable = !l.aside.empty();
    if (report) report(l, why);
    return l;
}

std::string JsonFile::setAside() const {
    std::error_code ec;
    std::string aside = path_ + ".bad";
    // With .bad and .bad.1 taken this stops at .bad.2; the last name tried is .bad.999.
    for (int n = 1; fs::exists(aside, ec) && n < 1000; ++n) aside = path_ + ".bad." + std::to_string(n);
    if (fs::exists(aside, ec)) return {};
    fs::rename(path_, aside, ec);
    if (ec) return {};
    countFileChange();
    return aside;
}

bool JsonFile::write(const nlohmann::json& value, int indent) const {
    // Invalid UTF-8 in a string is written as the replacement character, where the default handler
    // would throw.
    return writeFileAtomic(path_, value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace raduga
