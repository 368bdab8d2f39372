#pragma once

#include <string>
#include <string_view>

namespace zorb {

/// A fresh folder that is deleted with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Root() const { return root_; }
    std::string operator/(std::string_view relative) const;

    /// Makes the file with its folders, and gives its path.
    std::string Write(std::string_view relative, std::string_view content) const;

private:
    std::string root_;
};

}  // namespace zorb
