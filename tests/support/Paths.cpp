/*
 * Joins a relative path to a folder fixed when the tests are compiled.
 */
#include "support/Paths.h"

namespace zorb {

std::string SourcePath(const std::string& relative) {
    return ZORB_SOURCE_DIR "/" + relative;
}

std::string BuildPath(const std::string& relative) {
    return ZORB_BUILD_DIR "/" + relative;
}

}  // namespace zorb
