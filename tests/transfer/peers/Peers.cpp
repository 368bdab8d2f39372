/*
 * Starts the servers that the network tests talk to, each as an outside process on loopback. The
 * constructors share one order: pick a free port, start the process with that port, then wait
 * until the port accepts connections, and throw if it does not. A peer that has been constructed
 * can therefore be connected to at once.
 */
#include "transfer/peers/Peers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "support/Paths.h"

namespace zorb {
namespace {

// Port 0 is allowed and lets the system choose when the address is bound. The port and the address
// are stored in network byte order.
sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

std::string Script(const std::string& name) {
    return SourcePath("tests/transfer/peers/" + name);
}

void Expect(bool ready, const std::string& what) {
    // Constructors return no result, so throwing is what stops a test from running against a peer
    // that is not up.
    if (!ready) throw std::runtime_error(what + " did not start listening");
}

}  // namespace

// Binding to port 0 makes the system pick a port, and getsockname reads it back. The socket never
// listens and is closed before the return, so that the peer can bind the number itself. Nothing
// reserves it after that, so use it soon.
int FreePort() {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    close(listener);
    return ntohs(address.sin_port);
}

bool WaitForPort(int port, int seconds) {
    // The steady clock does not jump when the system time is set. With 0 seconds the loop does not
    // run and the result is false.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < until) {
        // Each try takes a new socket, because the state of one whose connect failed is not
        // specified. The try that succeeds is a real connection, which the peer sees open and
        // close without a byte, so a peer has to cope with that.
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = Loopback(port);
        const bool listening = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(probe);
        if (listening) return true;
        // A peer that starts up is an outside process, not a frame: there is nothing else to wait on.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

NginxPeer::NginxPeer() : port_(FreePort()), securePort_(FreePort()) {
    Process::Shell(
        "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=TestAuthority -keyout ca.key -out "
        "ca.pem "
        "-addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign 2>/dev/null\n"
        "openssl req -newkey rsa:2048 -nodes -subj /CN=localhost -keyout server.key -out server.csr "
        "2>/dev/null\n"
        "printf 'subjectAltName=DNS:localhost,IP:127.0.0.1\\n' > ext.txt\n"
        "openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 2 -extfile ext.txt "
        "-out server.pem 2>/dev/null\n"
        "mkdir -p logs temp",
        work_.Root());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before nginx reads it. Doubled braces come out as single ones. Logs and temporary files go
    // to the work folder, so no system folder has to be writable. The user line matters when the
    // tests run as root: the workers would otherwise switch to an account that may not read the
    // served folder.
    std::ofstream(work_ / "nginx.conf")
        << fmt::format(R"(
worker_processes 1;
user {4};
pid {0}/nginx.pid;
error_log {0}/logs/error.log;
events {{ worker_connections 64; }}
http {{
    access_log off;
    client_body_temp_path {0}/temp;
    proxy_temp_path {0}/temp;
    fastcgi_temp_path {0}/temp;
    uwsgi_temp_path {0}/temp;
    scgi_temp_path {0}/temp;
    types {{ application/octet-stream bin; text/plain txt; }}
    server {{
        listen 127.0.0.1:{1};
        listen 127.0.0.1:{2} ssl;
        ssl_certificate {0}/server.pem;
        ssl_certificate_key {0}/server.key;
        root {3};
    }}
}}
)",
                       work_.Root(), port_, securePort_, site.Root(), getpwuid(getuid())->pw_name);
    // Without "daemon off;" nginx would go to the background and the process started here would
    // exit at once.
    process_ = std::make_unique<Process>(std::vector<std::string>{"nginx", "-p", work_.Root(), "-c",
                                                                  work_ / "nginx.conf", "-g", "daemon off;"});
    // Both listeners are checked, since tests may use either one.
    Expect(WaitForPort(port_) && WaitForPort(securePort_), "nginx");
}

std::string NginxPeer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}/{}", port_, path);
}

std::string NginxPeer::SecureUrl(std::string_view path) const {
    // The host is given by name, as the certificate lists localhost.
    return fmt::format("https://localhost:{}/{}", securePort_, path);
}

std::string NginxPeer::WrongHostUrl(std::string_view path) const {
    return fmt::format("https://127.0.0.2:{}/{}", securePort_, path);
}

MisbehavingPeer::MisbehavingPeer() : port_(FreePort()) {
    process_ = std::make_unique<Process>(
        std::vector<std::string>{"/usr/bin/python3", Script("misbehaving.py"), std::to_string(port_)});
    Expect(WaitForPort(port_), "the misbehaving server");
}

std::string MisbehavingPeer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}/{}", port_, path);
}

TcpPeer::TcpPeer(std::string mode) : port_(FreePort()) {
    process_ = std::make_unique<Process>(
        std::vector<std::string>{"/usr/bin/python3", Script("tcp.py"), std::to_string(port_), mode});
    Expect(WaitForPort(port_), "the TCP peer");
}

WebSocketPeer::WebSocketPeer(bool secure, const std::string& certificate, const std::string& key)
    : secure_(secure), port_(FreePort()) {
    std::vector<std::string> command{"/usr/bin/python3", Script("websocket.py"), std::to_string(port_)};
    // The script gets the two files only when TLS is wanted, so a plain peer is started with the
    // port alone.
    if (secure) command.insert(command.end(), {certificate, key});
    process_ = std::make_unique<Process>(command);
    Expect(WaitForPort(port_), "the web-socket peer");
}

std::string WebSocketPeer::Url() const {
    // A certificate is checked against the host in the URL, so the secure form uses the name
    // localhost. The plain form has nothing to check and skips the name lookup.
    return fmt::format("{}://{}:{}/", secure_ ? "wss" : "ws", secure_ ? "localhost" : "127.0.0.1", port_);
}

}  // namespace zorb
