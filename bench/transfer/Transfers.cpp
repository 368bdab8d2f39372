/*
 * Measures downloads and an idle socket against peers on the same machine. The threaded download
 * is compared with a shell pipeline doing the same job, the scripted one is driven by frames at a
 * fixed rate until its Lua callback reports an end, and the socket is judged by the allocations
 * that polling adds to a frame.
 */
#include <chrono>
#include <thread>

#include "core/startup/Client_Main.h"
#include "engine/net/HttpTransfer.h"
#include "script/LuaFunction.h"
#include "script/State.h"
#include "support/Bench.h"
#include "support/IdleHost.h"
#include "support/Process.h"
#include "support/TestEngine.h"
#include "transfer/HttpDownload.h"
#include "transfer/HttpRequest.h"
#include "transfer/TcpSocket.h"
#include "transfer/peers/Peers.h"

namespace zorb {
namespace {

constexpr int64_t fileSize = 256 << 20;

/// An nginx that serves one large file of random bytes.
struct BigFile {
    // Declared before `url`, whose initialiser asks the server for its address.
    NginxPeer nginx;
    std::string url = nginx.Url("big.bin");

    BigFile() {
        Process::Shell("head -c " + std::to_string(fileSize) + " /dev/urandom > big.bin", nginx.site.Root());
    }
};

const Figure threadedDownload([] {
    BigFile big;
    TemporaryFolder target;
    // The baseline also fetches, stores and hashes the file in one pass.
    const double tool = WallSeconds([&] {
        Process::Shell("curl -s " + big.url + " | tee " + (target / "tool.bin") + " | md5sum > /dev/null");
    });
    TestEngine engine;
    double grown = 0;
    const double ours = WallSeconds([&] {
        const auto download = New<HttpDownload>(big.url, target / "ours.bin");
        download->flushToDisk = false;
        download->buffSize = 256 * 1024;
        const double before = ResidentMebibytes();
        download->SendWebRequest();
        while (!download->isDone()) {
            Network::WaitForActivity(100);
            // Keeps the largest growth seen at any check, not the growth at the end, when buffers
            // may be free again.
            grown = std::max(grown, ResidentMebibytes() - before);
        }
        if (download->errorCode() != 0) throw std::runtime_error(download->errorMsg().value_or("failed"));
    });
    ReportRatio("HttpDownload of 256 MiB with MD5, flushToDisk off", ours, "curl | tee file | md5sum", tool,
                1.2);
    ReportAtMost("Memory that HttpDownload of 256 MiB adds", grown, 64, "MiB");
});

const Figure updateRes([] {
    BigFile big;
    TestEngine engine;
    const Ref<Client_Main> host = SpawnIdleHost();
    const auto state = New<State>();
    // A code of zero leaves the global `finished` unset, so the loop below goes on. Any other code
    // ends it, and only 1 passes as success.
    const auto callback =
        state->Load("return function(code) if code ~= 0 then finished = code end end", "bench")
            .Call<LuaFunction>();
    const auto finished = [&] { return state->Load("return finished ~= nil", "bench").Call<bool>(); };
    HttpRequest::UpdateRes(big.url, engine.data / "res.bin", callback, false, "");
    const auto started = std::chrono::steady_clock::now();
    double longest = 0;
    int frames = 0;
    while (!finished()) {
        // Frames at 30 a second of real time, as on a device.
        const auto due = started + std::chrono::microseconds(33'333) * (frames + 1);
        longest = std::max(longest, WallSeconds([&] { engine.Step(); }));
        ++frames;
        // Due times count from the start, so one late frame does not push back those after it.
        // When the time has already passed, this returns at once.
        std::this_thread::sleep_until(due);
    }
    if (state->Load("return finished", "bench").Call<int>() != 1)
        throw std::runtime_error("UpdateRes failed");
    // Time is counted in frames, not read from the clock: 150 frames make 5 seconds, and 256 MiB
    // in them 51.2 MiB/s, just above the target.
    const double seconds = frames / 30.0;
    ReportAtLeast("UpdateRes at 30 frames a second", static_cast<double>(fileSize) / (1 << 20) / seconds, 50,
                  "MiB/s");
    ReportAtMost("The longest frame of UpdateRes", longest * 1000, 10, "ms");
    state->Close();
});

const Figure idleSocket([] {
    TcpPeer peer("sink");
    TestEngine engine;
    const auto socket = New<TcpSocket>();
    socket->ConnectServer("127.0.0.1", peer.Port());
    while (!socket->CallRunInMainFunc()) Network::WaitForActivity(100);
    const auto frame = [&] { engine.Step(); };
    const auto polledFrame = [&] {
        socket->CallRunInMainFunc();
        socket->GetBuffer();
        engine.Step();
    };
    // Lets the first frames make their one-time allocations before counting.
    engine.Step(10);
    const double plain = static_cast<double>(AllocationsIn(frame));
    const double polled = static_cast<double>(AllocationsIn(polledFrame));
    // The plain frame's own allocations are subtracted, so only those of the two polling calls
    // remain.
    ReportAtMost("Allocations of polling an idle socket, a frame", polled - plain, 0, "");
});

}  // namespace
}  // namespace zorb
