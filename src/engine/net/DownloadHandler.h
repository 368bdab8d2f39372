#pragma once

#include <memory>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Object.h"

namespace zorb {

/// Takes the body of a web request as it arrives, on the main thread: the length when the response
/// announces one, then the blocks in order, then the end. A block is at most the receive buffer long.
class DownloadHandler : public Object {
public:
    /// False stops the transfer, which then fails.
    virtual bool ReceiveData(ByteView block);

    /// The status of the response, before anything else of it.
    virtual void ReceiveResponseCode(int /*status*/) {}

    /// Only when the response announces its length.
    virtual void ReceiveContentLength(int64_t contentLength);

    /// After the last block of a body that arrived whole.
    virtual void CompleteContent() {}

    /// From 0 to 1; 0 while the length is unknown.
    virtual float GetProgress() const;

    /// Lets go of what the handler holds. Called once, by the request that owns it.
    virtual void Dispose() {}

    /// The receive buffer; blocks are handed over in it.
    std::span<uint8_t> ReceiveBuffer() { return buffer_; }

protected:
    /// A receive buffer of 64 KiB.
    DownloadHandler();
    explicit DownloadHandler(Bytes buffer);

    int64_t expected_ = -1;
    int64_t received_ = 0;

private:
    Bytes buffer_;
};

/// Keeps the whole body in memory.
class BufferDownloadHandler : public DownloadHandler {
public:
    BufferDownloadHandler() = default;

    bool ReceiveData(ByteView block) override;
    const Bytes& Data() const { return data_; }
    std::string Text() const { return std::string(AsText(data_)); }

private:
    Bytes data_;
};

/// For handlers whose blocks go elsewhere, as a file: made over a buffer that the caller gives.
class ScriptedDownloadHandler : public DownloadHandler {
public:
    explicit ScriptedDownloadHandler(Bytes buffer) : DownloadHandler(std::move(buffer)) {}
};

class AssetBundle;
class AudioClip;
class AtomicFile;
class Texture2D;

/// Writes the body to a file, which it replaces only once the body has arrived whole; a failed or
/// aborted download leaves the file as it was. The folder must exist.
class FileDownloadHandler : public DownloadHandler {
public:
    explicit FileDownloadHandler(std::string path);
    ~FileDownloadHandler() override;

    bool ReceiveData(ByteView block) override;
    void CompleteContent() override;
    void Dispose() override;

    const std::string& Path() const { return path_; }
    /// Empty unless a write failed.
    const std::string& Error() const { return error_; }

private:
    std::string path_;
    std::unique_ptr<AtomicFile> file_;
    std::string error_;
};

/// Makes a clip of the body, a WAV file, once it has arrived whole.
class AudioClipDownloadHandler : public BufferDownloadHandler {
public:
    explicit AudioClipDownloadHandler(std::string name) : name_(std::move(name)) {}

    void CompleteContent() override;

    /// None until complete, or when the body is no WAV file; `Error` says why then.
    const Ref<AudioClip>& Clip() const { return clip_; }
    const std::string& Error() const { return error_; }

private:
    std::string name_;
    Ref<AudioClip> clip_;
    std::string error_;
};

/// Opens the body as a bundle once it has arrived whole.
class BundleDownloadHandler : public BufferDownloadHandler {
public:
    void CompleteContent() override;

    /// None until complete, or when the body is no bundle.
    const Ref<AssetBundle>& Bundle() const { return bundle_; }

private:
    Ref<AssetBundle> bundle_;
};

/// Makes a texture of the body, a PNG or a JPEG, once it has arrived whole.
class TextureDownloadHandler : public BufferDownloadHandler {
public:
    /// With `readable` off, the pixels leave main memory once the driver has them.
    explicit TextureDownloadHandler(bool readable) : readable_(readable) {}

    void CompleteContent() override;

    /// None until complete, or when the body is no picture; `Error` says why then.
    const Ref<Texture2D>& Texture() const { return texture_; }
    const std::string& Error() const { return error_; }

private:
    bool readable_;
    Ref<Texture2D> texture_;
    std::string error_;
};

}  // namespace zorb
