#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "engine/scene/Component.h"

namespace zorb {

class RawImage;
class SceneObject;
class Text;

/// The first component of the start scene, beside the disabled `Client_Main`. It sets up logging, shows the
/// loading picture and, when the resources ship as archives, copies the packaged files into the unpack
/// folder and unpacks the password-protected sub archives on a thread of its own while the progress shows.
/// Then it hands over to `Client_Main`: it runs `AwakeSet`, enables the host, destroys the loading screen
/// and disables itself. Owns the unpack thread, which it asks to stop and joins.
class Client_IOSAppStart : public Component {
public:
    static void Describe(Type<Client_IOSAppStart>& type);

    Ref<SceneObject> rootObj;  ///< The loading screen; activated at creation, destroyed at hand-over.
    Ref<Text> text;            ///< Progress, or the error.
    Ref<RawImage> bg;          ///< Gets the game's loading picture.

    /// The unpack marker of the main archive: its name, creation time and length, hashed, and the version.
    static std::string ExtractMarker();

    /// The store-review filler: a chain of throw-away arithmetic on random numbers, eleven steps for the
    /// whole process; later calls do nothing. It touches no data, file, screen or log.
    static void Client_IOSAppStart_ShenheLaJiCode();
    /// The filler steps run so far in this process.
    static int ShenheFillerSteps();

    // What the unpack thread shares with the main thread.
    int CompleteFiles() const { return completeFile_; }
    int ZipFileCount() const { return zipFileCount_; }
    bool UnZipComplete() const { return unZipComplete_; }
    std::string ErrorMsg() const;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void CheckIsChangeLoading();
    void StartUnpacking();
    void DownloadAssetbundleAsync(std::stop_token stop, const std::vector<std::string>& paths,
                                  const std::string& mima);
    void Fail(std::string message);
    // The unpack events, on the unpack thread: an entry's progress in percent, a failing file or folder
    // entry (noted; the archive goes on), and a finished entry.
    void processHandler(int percent);
    void FileFailureHandler(const std::exception& failure);
    void DirectoryFailureHandler(const std::exception& failure);
    void CompletedFileHandler();
    bool HasExtraZip(bool savePrefs);
    void StartMain();
    Task WaiteForNext();
    void StopThread();

    std::jthread m_unZipThread;
    std::atomic<int> completeFile_ = 0;
    std::atomic<int> zipFileCount_ = 0;
    std::atomic<bool> unZipComplete_ = false;
    mutable std::mutex errorLock_;
    std::string errorMsg_;

    std::string unZipPath;
    bool stopUpdate = false;
    std::string tips;
};

}  // namespace zorb
