#pragma once

#include <string>
#include <string_view>

/// Paths as texts. Nothing here touches the disk. Both kinds of slash separate when a path is taken apart.
namespace zorb::Path {

std::string_view FileName(std::string_view path);

/// The file name's last extension with its dot, or nothing.
std::string_view Extension(std::string_view path);
std::string_view WithoutExtension(std::string_view path);

/// The file name without its last extension.
std::string_view Stem(std::string_view path);

/// All before the last slash; nothing when there is none.
std::string_view Parent(std::string_view path);

/// Whether a file name fits a pattern in which "*" stands for any run of characters and "?" for one.
bool NameMatches(std::string_view fileName, std::string_view pattern);

/// An absolute `tail` stands alone.
std::string Combine(std::string_view head, std::string_view tail);

/// `relative` below `folder`, for names that come from outside. Throws when it would lead out of the folder.
std::string Inside(std::string_view folder, std::string_view relative);

}  // namespace zorb::Path
