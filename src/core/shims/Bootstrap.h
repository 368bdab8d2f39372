#pragma once

#include <optional>
#include <string>

#include "engine/base/Object.h"

namespace zorb {

/// The bridge to the native library "bootstrap". A missing library or function is a not-supported error.
class Bootstrap : public Object {
public:
    using MaybeText = std::optional<std::string>;

    /// The name of the processor architecture.
    static MaybeText get_arch_abi();

    /// Names the folder of patched native code and the package that it patches; two empty texts go back to
    /// the packaged code. Gives the library's answer.
    static MaybeText use_data_dir(const MaybeText& dataPath, const MaybeText& packagePath);

    /// Ends the process, having asked the alarm service to start the application again a second later.
    static void reboot_app();
};

}  // namespace zorb
