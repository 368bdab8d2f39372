#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "script/LuaFunction.h"

namespace zorb {

class HttpDownloadHandler;
class LegacyLoader;
class Task;

/// How a thread's priority is named to the scripts.
enum class ThreadPriority { Lowest, BelowNormal, Normal, AboveNormal, Highest };

/// The scripts' HTTP service. Every operation starts one task on the start-up host and returns at once; the
/// task reports to one script function: progress (0, "", bytes since the last report), success (1, ...),
/// failure (2, text) or a stall (3, text). Main thread only.
class HttpRequest {
public:
    /// The first argument of every call to a script function of this service.
    struct RetCode {
        static constexpr int DownLoading = 0;
        static constexpr int Success = 1;
        static constexpr int Failed = 2;
        static constexpr int TimeOut = 3;
        static constexpr int ReCompressError = 4;
    };

    using Headers = std::optional<std::vector<std::string>>;

    static inline int TIMEOUT = 10;  ///< Seconds of real time without a byte before a request is given up.
    static inline float WaitDuration = 0.1f;  ///< Read once; the tick stays what it was then.
    static inline int BufferSize = 1 << 20;   ///< The receive buffer of each update-resource download.
    static inline ThreadPriority compressPriority = ThreadPriority::BelowNormal;
    static inline bool isStopBreakPoint = false;  ///< Stops every range-resume download at its next frame.

    static void Post(const std::string& url, const Ref<WebForm>& form, const LuaFunction& func,
                     const Headers& headers = std::nullopt);
    static void Get(const std::string& url, const LuaFunction& func, const Headers& headers = std::nullopt);
    static void GetAssetBundle(const std::string& url, const LuaFunction& func, bool updateProcess);
    static void GetTexture(const std::string& url, const LuaFunction& func, bool updateProcess,
                           bool isRealable);
    static void UpdateRes(const std::string& url, const std::string& localPath, const LuaFunction& func,
                          bool updateProcess, const std::string& md5Value, int duration = 0,
                          int bufferLimit = 0);
    static void WWWLoad(const std::string& url, const LuaFunction& func, const Ref<WebForm>& form);

    /// The range-resume download of the file, not started yet; `callBack` gets (1, stopped), (2, text) or
    /// (3, text).
    static Task StartBreakPoint(std::string url, std::string filePath, std::string md5str,
                                LuaFunction callBack);

private:
    struct Watch;

    static Task CheckDownload(Ref<WebRequest> request, LuaFunction func, bool updateProcess, bool useShare,
                              Ref<HttpDownloadHandler> handler, std::shared_ptr<Watch> watch);
    /// What a plain request gives its script function.
    enum class Body { Text, Bundle, Texture };

    static Task RavelWebRequest(std::string name, Ref<WebRequest> request, LuaFunction func,
                                bool updateProcess, std::vector<std::string> headers, bool post, Body kind);
    static Task RavelHttpDownload(std::string url, std::string localPath, LuaFunction func,
                                  bool updateProcess, std::string md5Value, int duration, int bufferLimit);
    static Task WWWLoadHandler(std::string url, LuaFunction func, Ref<WebForm> form);
};

}  // namespace zorb
