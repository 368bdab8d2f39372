/*
 * Takes paths apart and joins them purely as text. The functions that take apart return views into
 * their argument, so that text must outlive the result; those that join return new strings.
 */
#include "engine/base/Path.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace zorb::Path {

std::string_view FileName(std::string_view path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    return path.substr(path.find_last_of("/\\") + 1);
}

std::string_view Extension(std::string_view path) {
    const std::string_view name = FileName(path);
    // No dot gives npos, which is cut to the size and yields an empty view. "a.tar.gz" gives
    // ".gz".
    return name.substr(std::min(name.rfind('.'), name.size()));
}

std::string_view WithoutExtension(std::string_view path) {
    return path.substr(0, path.size() - Extension(path).size());
}

std::string_view Stem(std::string_view path) {
    return WithoutExtension(FileName(path));
}

std::string_view Parent(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    // At least one character is kept, so the parent of "/a" is "/" and not empty.
    return slash == std::string_view::npos ? "" : path.substr(0, std::max<size_t>(slash, 1));
}

// Goes back only to the last star, without recursion. For "abb" and "*b", the star first takes
// nothing, then "a"; "b" fits but one "b" is left over, so the star takes "ab" and the last "b"
// fits.
bool NameMatches(std::string_view name, std::string_view pattern) {
    size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n, ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++, resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1, n = ++resume;  // Let the last star take one more character.
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::string Combine(std::string_view head, std::string_view tail) {
    if (head.empty() || tail.starts_with('/')) return std::string(tail);
    return fmt::format("{}{}{}", head, head.ends_with('/') || tail.empty() ? "" : "/", tail);
}

std::string Inside(std::string_view folder, std::string_view relative) {
    const std::string tail = ReplaceAll(relative, "\\", "/");
    // The added slashes make ".." count only as a whole part: "a/.." is refused and "a..b" passes.
    // Backslashes were turned first, so they cannot hide one.
    if (tail.starts_with('/') || tail.find('\0') != std::string::npos || Contains("/" + tail + "/", "/../")) {
        throw Error(ErrorKind::IO, "\"{}\" leads out of the folder \"{}\"", relative, folder);
    }
    return Combine(folder, tail);
}

}  // namespace zorb::Path
