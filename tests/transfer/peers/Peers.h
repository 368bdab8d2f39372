#pragma once

#include <memory>
#include <string>

#include "support/Process.h"
#include "support/TemporaryFolder.h"

namespace zorb {

/// A free port on loopback, for a peer to listen on.
int FreePort();

/// Blocks until something listens on the port; false when nothing does within the time.
bool WaitForPort(int port, int seconds = 20);

/// An nginx on loopback that serves a folder over plain HTTP and over TLS, with a certificate of a throw-away
/// authority. Ranges are honoured.
class NginxPeer {
public:
    NginxPeer();

    /// Files served.
    TemporaryFolder site;
    std::string Url(std::string_view path) const;
    std::string SecureUrl(std::string_view path) const;

    /// The authority that signed the certificate, for the client to trust.
    std::string AuthorityFile() const { return work_ / "ca.pem"; }

    /// Its certificate names another host, so that checking it fails.
    std::string WrongHostUrl(std::string_view path) const;

private:
    TemporaryFolder work_;
    int port_;
    int securePort_;
    std::unique_ptr<Process> process_;
};

/// A small HTTP server that misbehaves by path: /stall sends a head and then nothing, /trickle a part of the
/// body and then nothing, /drip a byte every 20 ms, /reset cuts the connection in the middle of the body,
/// /short sends half the body it announces, /norange answers a Range with the whole body, /missing is a 404,
/// /redirect-ftp sends the client to ftp, /echo answers with the request it got, /count with how many /stall
/// requests it has seen, /data/N sends N bytes of a known pattern.
class MisbehavingPeer {
public:
    MisbehavingPeer();
    std::string Url(std::string_view path) const;
    int Port() const { return port_; }

    /// The byte at that place of the pattern of /data/N.
    static uint8_t PatternAt(size_t index) { return static_cast<uint8_t>((index * 7 + index / 251) & 0xFF); }

private:
    int port_;
    std::unique_ptr<Process> process_;
};

/// A TCP peer: with "echo" it sends back what it gets, with "close" it sends a greeting and hangs up, with
/// "sink" it takes nothing.
class TcpPeer {
public:
    explicit TcpPeer(std::string mode);
    int Port() const { return port_; }

private:
    int port_;
    std::unique_ptr<Process> process_;
};

/// A web-socket peer that echoes each message and closes when it gets the text "bye"; over TLS when asked.
class WebSocketPeer {
public:
    explicit WebSocketPeer(bool secure = false, const std::string& certificate = "",
                           const std::string& key = "");
    std::string Url() const;

private:
    bool secure_;
    int port_;
    std::unique_ptr<Process> process_;
};

}  // namespace zorb
