#pragma once

#include <string>

#include "engine/scene/Task.h"

namespace zorb {

/// Saves the next drawn frame as a PNG of that name in the gallery's folder of the phone's shared storage,
/// and tells the gallery. The name must be a plain file name.
Task SaveScreenshotToGallery(std::string name);

/// Throws for a name that could lead out of the gallery's folder: one with a path separator or "..".
void RequirePlainFileName(std::string_view name);

}  // namespace zorb
