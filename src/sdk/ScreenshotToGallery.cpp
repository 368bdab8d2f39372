// Saving a drawn frame to the phone's picture gallery.

#include "sdk/ScreenshotToGallery.h"
#include "core/startup/Client_Main.h"
#include "engine/base/File.h"
#include "engine/device/Screen.h"
#include "engine/device/java/Java.h"
#include "engine/graphics/Texture2D.h"
#include "sdk/PlatformSdkManager.h"

namespace zorb {

void RequirePlainFileName(std::string_view name) {
    // Both kinds of slash are refused, and ".." anywhere in the name: "shot.png" passes, while
    // "a/b.png" and "a..b.png" throw.
    const bool plain = !name.empty() && name != "." && name.find_first_of("/\\") == std::string_view::npos &&
                       name.find("..") == std::string_view::npos;
    if (!plain)
        throw Error(ErrorKind::Argument, "a screenshot's name must be a plain file name, not \"{}\"", name);
}

Task SaveScreenshotToGallery(std::string name) {
    RequirePlainFileName(name);
    const int width = Screen::Width();
    const int height = Screen::Height();
    const auto texture = New<Texture2D>(width, height, TextureFormat::RGB24, true);
    // The frame's pixels are complete only once it has been drawn, so `ReadPixels` has to come
    // after this wait.
    co_await EndOfFrame();

    texture->ReadPixels({0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    texture->Apply();
    co_await NextFrame();

    const std::string folder = Java::SharedStoragePath() + "/DCIM/Picture/";
    const std::string path = folder + name;
    // Comes before the write, which needs an existing folder.
    Directory::Create(folder);
    File::WriteAllBytes(path, texture->Pixels().EncodePng());

    const Ref<JavaObject> activity = Java::CurrentActivity();
    const JavaClass scanner("android.media.MediaScannerConnection");
    const Ref<JavaObject> connection = scanner.Construct({activity, Value()});
    // Android's gallery works from the media index, so a new file has to be announced. With no
    // MIME type given, the scanner infers it from the file's extension; with no listener, nothing
    // here learns when the scan ends.
    scanner.Call("scanFile", {activity, Value::List{path}, Value(), Value()});
}

void PlatformSdkManager::PFSM_CaptureScreenshot(const std::string& name) {
    // The task checks the name too, but here a bad one throws straight to the caller, before any
    // task is started.
    RequirePlainFileName(name);
    const Ref<Client_Main> host = Client_Main::Instance();
    if (!host) throw Error(ErrorKind::InvalidOperation, "there is no start-up host to take the screenshot");
    host->StartTask(SaveScreenshotToGallery(name));
}

}  // namespace zorb
