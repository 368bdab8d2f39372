#pragma once

#include "engine/base/Bytes.h"

namespace zorb {

/// The project's folder "resources", zipped and linked into the program by the build.
ByteView EmbeddedArchive();

}  // namespace zorb
