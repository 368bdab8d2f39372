/*
 * Collects form parts and turns them into a request body with a matching content type. Text fields
 * alone give a URL-encoded body; a single binary part switches the whole form to multipart. The
 * choice is made anew at each call, so `Data` and `ContentType` agree only when both are called
 * after the last part is added.
 */
#include "engine/net/WebForm.h"

#include <random>

#include "engine/base/Error.h"

namespace zorb {
namespace {

// These texts go unescaped into part headers, where a line break would end the header and a quote
// the quoted name.
void CheckName(const std::string& name, std::string_view what) {
    if (name.find_first_of("\r\n\"") != std::string::npos)
        throw Error(ErrorKind::Argument, "a form's {} may not hold a line break or a quote: {}", what, name);
}

}  // namespace

std::string EscapeUrlText(std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const char letter : text) {
        // Unsigned, since a negative `char` is not valid for `isalnum` and would give a wrong
        // index into `digits`.
        const auto c = static_cast<uint8_t>(letter);
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Works byte by byte: a space becomes "%20", and the two UTF-8 bytes C3 A9 become
            // "%C3%A9".
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

namespace {

void Append(Bytes& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

void WebForm::AddField(const std::string& name, const std::string& value) {
    CheckName(name, "field name");
    parts_.push_back({name, ToBytes(value), "", "text/plain; charset=utf-8", false});
}

void WebForm::AddBinaryData(const std::string& fieldName, ByteView contents, const std::string& fileName,
                            const std::string& mimeType) {
    CheckName(fieldName, "field name");
    CheckName(fileName, "file name");
    CheckName(mimeType, "type");
    // With no file name, a field "photo" is sent as "photo.dat".
    parts_.push_back({fieldName, Bytes(contents.begin(), contents.end()),
                      fileName.empty() ? fieldName + ".dat" : fileName,
                      mimeType.empty() ? "application/octet-stream" : mimeType, true});
}

bool WebForm::IsMultipart() const {
    return std::ranges::any_of(parts_, &Part::binary);
}

Bytes WebForm::Data() const {
    Bytes out;
    if (!IsMultipart()) {
        for (const Part& part : parts_) {
            if (!out.empty()) out.push_back('&');
            Append(out, EscapeUrlText(part.name) + "=" + EscapeUrlText(AsText(part.contents)));
        }
        return out;
    }
    // The first `ContentType` call makes the boundary if need be; the second returns the same one.
    const std::string boundary = ContentType().substr(ContentType().find('=') + 1);
    for (const Part& part : parts_) {
        Append(out, "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + part.name + "\"");
        if (part.binary) Append(out, "; filename=\"" + part.fileName + "\"");
        Append(out, "\r\nContent-Type: " + part.mimeType + "\r\n\r\n");
        out.insert(out.end(), part.contents.begin(), part.contents.end());
        Append(out, "\r\n");
    }
    // The two closing hyphens mark the end of the last part.
    Append(out, "--" + boundary + "--\r\n");
    return out;
}

std::string WebForm::ContentType() const {
    if (!IsMultipart()) return "application/x-www-form-urlencoded";
    // One boundary a form, unlikely to stand in any part.
    if (boundary_.empty()) {
        std::random_device random;
        // Two 32-bit numbers as 16 hex digits, kept so that header and body name the same
        // boundary.
        boundary_ = fmt::format("zorb-form-{:08x}{:08x}", random(), random());
    }
    return "multipart/form-data; boundary=" + boundary_;
}

}  // namespace zorb
