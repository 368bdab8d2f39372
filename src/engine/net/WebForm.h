#pragma once

#include <string>
#include <vector>

#include "engine/base/Bytes.h"
#include "engine/base/Object.h"

namespace zorb {

/// The fields of a form to post: URL-encoded while it holds only texts, else multipart/form-data.
class WebForm : public Object {
public:
    /// Names and file names with a line break or a double quote are refused.
    void AddField(const std::string& name, const std::string& value);
    void AddBinaryData(const std::string& fieldName, ByteView contents, const std::string& fileName = "",
                       const std::string& mimeType = "");

    /// The body, and the type that goes with it.
    Bytes Data() const;
    std::string ContentType() const;

private:
    struct Part {
        std::string name;
        Bytes contents;
        std::string fileName;  ///< Empty for a text field.
        std::string mimeType;
        bool binary = false;
    };

    bool IsMultipart() const;

    std::vector<Part> parts_;
    mutable std::string boundary_;  ///< Chosen when first asked for.
};

/// Percent-encoded, for a query field or a URL-encoded form: letters, digits and "-_.~" stay as they are.
std::string EscapeUrlText(std::string_view text);

}  // namespace zorb
