/*
 * Takes in response bodies block by block and, once they are whole, makes bytes, a file, a
 * texture, a clip or a bundle of them. The base class counts the bytes for the progress, so the
 * overrides of ReceiveData call it first. The texture and clip handlers turn a failed decode into
 * an error text and a null result.
 */
#include "engine/net/DownloadHandler.h"

#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Type.h"
#include "engine/graphics/Texture2D.h"

namespace zorb {

DownloadHandler::DownloadHandler() : buffer_(64 * 1024) {}

DownloadHandler::DownloadHandler(Bytes buffer) : buffer_(std::move(buffer)) {
    if (buffer_.empty()) throw Error(ErrorKind::Argument, "a download handler needs a receive buffer");
}

bool DownloadHandler::ReceiveData(ByteView block) {
    received_ += std::ssize(block);
    return true;
}

void DownloadHandler::ReceiveContentLength(int64_t contentLength) {
    expected_ = contentLength;
}

float DownloadHandler::GetProgress() const {
    if (expected_ <= 0) return 0;
    // A body unpacked on arrival can outgrow its announced length: 3000 bytes of 2000 count as 1.
    return std::min(1.0f, static_cast<float>(received_) / static_cast<float>(expected_));
}

bool BufferDownloadHandler::ReceiveData(ByteView block) {
    DownloadHandler::ReceiveData(block);
    data_.insert(data_.end(), block.begin(), block.end());
    return true;
}

void TextureDownloadHandler::CompleteContent() {
    try {
        texture_ = New<Texture2D>(Picture::Decode(Data()));
        texture_->Apply(readable_);
    } catch (const std::exception& failure) {
        error_ = failure.what();
        // Apply can fail after the texture has been set, so it is cleared again.
        texture_ = nullptr;
    }
}

FileDownloadHandler::FileDownloadHandler(std::string path) : path_(std::move(path)) {}

FileDownloadHandler::~FileDownloadHandler() = default;

bool FileDownloadHandler::ReceiveData(ByteView block) {
    DownloadHandler::ReceiveData(block);
    try {
        // Opened with the first block, so that a path that cannot be written fails the transfer
        // through the return value.
        if (!file_) file_ = std::make_unique<AtomicFile>(path_);
        file_->Write(block);
        return true;
    } catch (const std::exception& failure) {
        error_ = failure.what();
        file_.reset();
        return false;
    }
}

void FileDownloadHandler::CompleteContent() {
    if (!file_) file_ = std::make_unique<AtomicFile>(path_);  // An empty body makes an empty file.
    file_->Commit();
    file_.reset();
}

void FileDownloadHandler::Dispose() {
    // After CompleteContent there is nothing left to drop; before it, the uncommitted file is
    // given up.
    file_.reset();
}

void AudioClipDownloadHandler::CompleteContent() {
    try {
        clip_ = AudioClip::FromWav(Data(), name_);
    } catch (const std::exception& failure) {
        error_ = failure.what();
        clip_ = nullptr;
    }
}

void BundleDownloadHandler::CompleteContent() {
    bundle_ = AssetBundle::LoadFromMemory(Bytes(Data()));
}

}  // namespace zorb
