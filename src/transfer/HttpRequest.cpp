#include "transfer/HttpRequest.h"

#include "core/common/CommonTools.h"
#include "core/startup/Client_Main.h"
#include "engine/assets/AssetBundle.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Log.h"
#include "engine/base/Path.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Texture2D.h"
#include "engine/net/WebLoader.h"
#include "engine/scene/Time.h"
#include "transfer/HttpBreakPointHandler.h"
#include "transfer/HttpDownloadHandler.h"

namespace zorb {
namespace {

/// The one tick of every watchdog, fixed before any script can write `WaitDuration`.
const float tickSeconds = std::min(HttpRequest::WaitDuration, 1.0f);

float TickSeconds() {
    return tickSeconds;
}

/// When any update-resource download last saw its byte count change, in real seconds.
double shareDownloadTime = 0;

double Now() {
    return Time::RealTimeSinceStartup();
}

Client_Main& Host() {
    const Ref<Client_Main> host = Client_Main::Instance();
    if (!host) throw Error(ErrorKind::InvalidOperation, "the start-up host is not running");
    return *host;
}

void RequireFunction(const LuaFunction& func) {
    if (!func) throw Error(ErrorKind::NullReference, "the callback of a request may not be nil");
}

}  // namespace

/// What a watchdog leaves for the request task that waits on it.
struct HttpRequest::Watch {
    bool timedOut = false;
};

// Operations ------------------------------------------------------------------------------------------------

void HttpRequest::Post(const std::string& url, const Ref<WebForm>& form, const LuaFunction& func,
                       const Headers& headers) {
    RequireFunction(func);
    auto request = form ? WebRequest::Post(url, *form) : WebRequest::Post(url, WebForm());
    Host().StartTask(RavelWebRequest("RavelWebRequestPos", request, func, false,
                                     headers.value_or(std::vector<std::string>{}), true, Body::Text));
}

void HttpRequest::Get(const std::string& url, const LuaFunction& func, const Headers& headers) {
    RequireFunction(func);
    Host().StartTask(RavelWebRequest("RavelWebRequestGet", WebRequest::Get(url), func, false,
                                     headers.value_or(std::vector<std::string>{}), false, Body::Text));
}

void HttpRequest::GetAssetBundle(const std::string& url, const LuaFunction& func, bool updateProcess) {
    RequireFunction(func);
    Host().StartTask(RavelWebRequest("RavelWebRequestGetAssetBundle", WebRequest::Get(url), func,
                                     updateProcess, {}, false, Body::Bundle));
}

void HttpRequest::GetTexture(const std::string& url, const LuaFunction& func, bool updateProcess,
                             bool isRealable) {
    RequireFunction(func);
    const Ref<WebRequest> request = WebRequest::Get(url);
    request->downloadHandler = New<TextureDownloadHandler>(isRealable);
    Host().StartTask(
        RavelWebRequest("RavelWebRequestGetTexture", request, func, updateProcess, {}, false, Body::Texture));
}

void HttpRequest::UpdateRes(const std::string& url, const std::string& localPath, const LuaFunction& func,
                            bool updateProcess, const std::string& md5Value, int duration, int bufferLimit) {
    RequireFunction(func);
    Host().StartTask(RavelHttpDownload(url, localPath, func, updateProcess, md5Value, duration, bufferLimit));
}

void HttpRequest::WWWLoad(const std::string& url, const LuaFunction& func, const Ref<WebForm>& form) {
    Host().StartTask(WWWLoadHandler(url, func, form));
}

// Tasks -----------------------------------------------------------------------------------------------------

Task HttpRequest::CheckDownload(Ref<WebRequest> request, LuaFunction func, bool updateProcess, bool useShare,
                                Ref<HttpDownloadHandler> handler, std::shared_ptr<Watch> watch) {
    const float tick = TickSeconds();
    request->SendWebRequest();
    double nowTime = Now();
    uint64_t downloadedBytes = 0;
    // A failure to move cached bytes into the file ends the download like a failed write.
    const auto flush = [&] {
        try {
            return handler->UpdateWrite();
        } catch (const std::exception& failure) {
            handler->errorStr = "HttpDownloadHandler UpdateWrite写入文件失败：" + handler->localPath + "\n" +
                                FullText(failure);
            Log::Error("{}", handler->errorStr);
            request->Abort();
            return true;
        }
    };
    for (;;) {
        const uint64_t count = request->DownloadedBytes();
        uint64_t delta = 0;
        if (count != downloadedBytes) {
            delta = count - downloadedBytes;
            downloadedBytes = count;
            nowTime = Now();
            if (useShare) shareDownloadTime = nowTime;
        }
        if (handler) {
            flush();
            if (!handler->errorStr.empty()) co_return;
        }
        if (updateProcess) {
            if (handler) delta = static_cast<uint64_t>(handler->RealByte());
            if (func) func.Call(RetCode::DownLoading, "", static_cast<uint32_t>(delta));
        }
        if (request->IsDone()) {
            if (!handler || flush()) co_return;
        } else {
            const double now = Now();
            const bool stalled = now - nowTime > TIMEOUT;
            const bool allStalled = !useShare || now - shareDownloadTime > TIMEOUT;
            if (stalled && allStalled) {
                watch->timedOut = true;
                request->Abort();
                co_return;
            }
        }
        co_await Seconds(tick);
    }
}

Task HttpRequest::RavelWebRequest(std::string name, Ref<WebRequest> request, LuaFunction func,
                                  bool updateProcess, std::vector<std::string> headers, bool post,
                                  Body kind) {
    Log::Info("{}:{}", name, request->url);
    const ScopeExit dispose([&request] { request->Dispose(); });
    if (headers.size() % 2 != 0)
        throw Error(ErrorKind::Argument, "the headers are not name and value pairs: {} texts",
                    headers.size());
    for (size_t i = 0; i < headers.size(); i += 2) request->SetRequestHeader(headers[i], headers[i + 1]);

    const auto watch = std::make_shared<Watch>();
    // Made before the wait: g++ 12 may destroy the temporaries of a co_await expression twice.
    Task watchdog = CheckDownload(request, func, updateProcess, false, nullptr, watch);
    co_await std::move(watchdog);

    int retCode = RetCode::Success;
    std::string errorStr;
    if (watch->timedOut) {
        retCode = RetCode::TimeOut;
        errorStr =
            fmt::format("{0}:{1},{2}", post ? "请求超时" : "下载超时", request->url, request->GetError());
    } else if (request->IsNetworkError() || request->IsHttpError() ||
               request->GetResult() == WebRequest::Result::DataProcessingError) {
        retCode = RetCode::Failed;
        errorStr = fmt::format("加载失败:{0},{1}", request->url, request->GetError());
    }
    const auto* body = dynamic_cast<const BufferDownloadHandler*>(request->downloadHandler.Get());
    Ref<AssetBundle> loaded;
    if (errorStr.empty() && kind == Body::Bundle) {
        loaded = AssetBundle::LoadFromMemory(body->Data());
        if (!loaded) {
            retCode = RetCode::Failed;
            errorStr = fmt::format("加载失败:{0},{1}", request->url, "the body is no asset bundle");
        }
    }
    const auto* picture = dynamic_cast<const TextureDownloadHandler*>(body);
    if (errorStr.empty() && picture && !picture->Texture()) {
        retCode = RetCode::Failed;
        errorStr = fmt::format("加载失败:{0},{1}", request->url, picture->Error());
    }
    if (!errorStr.empty()) {
        Log::Error("{}", errorStr);
        if (func) func.Call(retCode, errorStr);
        co_return;
    }
    Log::Info("{} success:{}", name, request->url);
    if (!func) co_return;
    if (kind == Body::Bundle) {
        func.Call(RetCode::Success, loaded);
    } else if (kind == Body::Texture) {
        func.Call(RetCode::Success, picture->Texture());
    } else {
        func.Call(RetCode::Success, body->Text());
    }
}

Task HttpRequest::RavelHttpDownload(std::string url, std::string localPath, LuaFunction func,
                                    bool updateProcess, std::string md5Value, int duration, int bufferLimit) {
    Log::Info("RavelHttpDownload:{},{}", bufferLimit, url);
    const auto handler =
        New<HttpDownloadHandler>(Bytes(static_cast<size_t>(std::max(1, BufferSize))), localPath, md5Value,
                                 static_cast<float>(duration) / 1000, bufferLimit);
    handler->hashStr = url;
    if (!handler->IsCanWrite() || !handler->errorStr.empty()) {
        const std::string text = handler->errorStr;
        Guarded([&] { handler->Clear(); });
        if (func) func.Call(RetCode::Failed, text);
        co_return;
    }

    const auto request = New<WebRequest>(url, "GET");
    request->downloadHandler = handler;
    request->disposeDownloadHandlerOnDispose = true;
    std::optional<std::string> closeFailure;
    bool released = false;
    const auto releaseAll = [&] {
        if (std::exchange(released, true)) return;
        request->Dispose();
        try {
            handler->Clear();
        } catch (const std::exception& failure) {
            closeFailure = FullText(failure);
        }
    };
    const ScopeExit release([&releaseAll] { releaseAll(); });
    const auto watch = std::make_shared<Watch>();
    const Ref<HttpDownloadHandler> flushed = duration > 0 ? handler : nullptr;
    Task watchdog = CheckDownload(request, func, updateProcess, true, flushed, watch);
    co_await std::move(watchdog);

    int retCode = RetCode::Success;
    std::string errorStr;
    if (watch->timedOut) {
        retCode = RetCode::TimeOut;
        errorStr = fmt::format("下载超时:{0},{1}", url, request->GetError());
    } else if (!handler->errorStr.empty()) {
        retCode = RetCode::Failed;
        errorStr = fmt::format("下载失败downloadHandler报错:{0},{1}", url, handler->errorStr);
    } else {
        const bool md5Matches = handler->CheckMd5(md5Value);
        if (request->GetResult() != WebRequest::Result::Success) {
            retCode = RetCode::Failed;
            errorStr = fmt::format("加载失败:{0},{1}", url, request->GetError());
        } else if (!md5Matches) {
            retCode = RetCode::Failed;
            errorStr = fmt::format("加载MD5失败:{0}", url);
        }
    }
    // The file is whole and closed before the script hears of it; a failure to close it is a failure.
    releaseAll();
    if (closeFailure && errorStr.empty()) {
        retCode = RetCode::Failed;
        errorStr = fmt::format("下载失败downloadHandler报错:{0},{1}", url, *closeFailure);
    }
    if (!errorStr.empty()) {
        Log::Error("{}", errorStr);
        if (func) func.Call(retCode, errorStr);
        co_return;
    }
    if (func) func.Call(RetCode::Success);
}

Task HttpRequest::WWWLoadHandler(std::string url, LuaFunction func, Ref<WebForm> form) {
    Log::Info("WWWLoadHandler:{}", url);
    const auto loader = New<WebLoader>(url, form);
    const ScopeExit dispose([&loader] { loader->Dispose(); });
    const Ref<AsyncOperation> operation = loader->Operation();
    co_await operation;
    if (loader->Error().empty()) {
        if (func) func.Call(RetCode::Success, loader);
        co_return;
    }
    Log::Info("加载失败{}：{}", url, loader->Error());
    if (func) func.Call(RetCode::Failed, loader);
}

Task HttpRequest::StartBreakPoint(std::string url, std::string filePath, std::string md5str,
                                  LuaFunction callBack) {
    isStopBreakPoint = false;
    const auto call = [&callBack](int code, const auto& argument) {
        if (callBack) callBack.Call(code, argument);
    };
    const Ref<WebRequest> head = WebRequest::Head(url);
    const Ref<AsyncOperation> asked = head->SendWebRequest();
    co_await asked;
    const std::optional<int64_t> total = ParseInteger(head->GetResponseHeader("Content-Length"));
    if (head->GetResult() != WebRequest::Result::Success || !total) {
        const std::string text = fmt::format(
            "加载失败:{0},{1}", url,
            head->GetResult() == WebRequest::Result::Success ? "no length in the answer" : head->GetError());
        Log::Error("{}", text);
        call(RetCode::Failed, text);
        co_return;
    }

    const std::string folder(Path::Parent(filePath));
    if (!folder.empty()) Directory::Create(folder);
    int retCode = RetCode::Success;
    std::string errorStr;
    FileStream file(filePath, FileStream::Mode::Append);
    const int64_t present = file.Size();
    if (present >= *total) {
        // A file as long as the total, or longer, is checked all the same.
        file.Close();
        if (!md5str.empty() && CommonTools::GetFileMd5(filePath) != md5str) {
            call(RetCode::Failed, fmt::format("加载MD5失败:{0}", url));
        } else {
            call(RetCode::Success, isStopBreakPoint);
        }
        co_return;
    }

    const auto handler = New<HttpBreakPointHandler>(Bytes(static_cast<size_t>(std::max(1, BufferSize))),
                                                    std::move(file), filePath, md5str);
    const auto request = New<WebRequest>(url, "GET");
    request->downloadHandler = handler;
    request->SetRequestHeader("Range", fmt::format("bytes={}-{}", present, *total));
    const ScopeExit release([&request, &handler] {
        request->Dispose();
        Guarded([&] { handler->DisposeWriteFile(); });
    });
    request->SendWebRequest();
    uint64_t downloadedBytes = 0;
    double nowTime = Now();
    bool stopped = false;
    for (;;) {
        co_await NextFrame();
        if (request->DownloadedBytes() != downloadedBytes) {
            downloadedBytes = request->DownloadedBytes();
            nowTime = Now();
        }
        if (Now() - nowTime > TIMEOUT) {
            retCode = RetCode::TimeOut;
            errorStr = request->GetError();
            request->Abort();
            break;
        }
        if (request->IsDone()) break;
        if (isStopBreakPoint) {
            stopped = true;
            request->Abort();
            break;
        }
    }
    if (retCode == RetCode::Success && !stopped) {
        if (request->GetResult() != WebRequest::Result::Success) {
            retCode = RetCode::Failed;
            errorStr = request->GetError();
        } else if (!handler->CheckMd5(md5str)) {
            retCode = RetCode::Failed;
            errorStr = fmt::format("加载MD5失败:{0}", url);
        }
    }
    try {
        handler->DisposeWriteFile();
    } catch (const std::exception& failure) {
        if (retCode == RetCode::Success) {
            retCode = RetCode::Failed;
            errorStr = FullText(failure);
        }
    }
    if (retCode == RetCode::Success) {
        call(RetCode::Success, isStopBreakPoint);
    } else {
        call(retCode, errorStr);
    }
}

}  // namespace zorb
