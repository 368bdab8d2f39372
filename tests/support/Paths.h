#pragma once

#include <string>

namespace zorb {

/// Absolute paths below the project's folder and below the build folder.
std::string SourcePath(const std::string& relative);
std::string BuildPath(const std::string& relative);

}  // namespace zorb
