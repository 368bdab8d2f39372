# An HTTP server on loopback that misbehaves on purpose, one thread a connection.
import socket
import struct
import sys
import threading
import time


def pattern(count):
    return bytes(((i * 7 + i // 251) & 0xFF) for i in range(count))


def head(status, length=None, extra=""):
    text = f"HTTP/1.1 {status}\r\nConnection: close\r\n{extra}"
    if length is not None:
        text += f"Content-Length: {length}\r\n"
    return (text + "\r\n").encode()


stalled = 0
counting = threading.Lock()


def serve(connection):
    global stalled
    try:
        request = b""
        while b"\r\n\r\n" not in request:
            chunk = connection.recv(65536)
            if not chunk:
                return
            request += chunk
        header, _, body = request.partition(b"\r\n\r\n")
        lines = header.decode("latin-1").split("\r\n")
        method, path, _ = lines[0].split(" ", 2)
        path = path.split("?")[0]
        fields = {}
        for line in lines[1:]:
            name, _, value = line.partition(":")
            fields[name.strip().lower()] = value.strip()
        wanted = int(fields.get("content-length", "0"))
        while len(body) < wanted:
            chunk = connection.recv(65536)
            if not chunk:
                break
            body += chunk
        if path.startswith("/stall"):
            connection.sendall(head("200 OK", 1000))
            with counting:
                stalled += 1
            time.sleep(120)
        elif path.startswith("/count"):
            with counting:
                text = str(stalled).encode()
            connection.sendall(head("200 OK", len(text)) + text)
        elif path.startswith("/drip"):
            connection.sendall(head("200 OK", 100000))
            for byte in pattern(100000):
                connection.sendall(bytes([byte]))
                time.sleep(0.02)
        elif path.startswith("/trickle"):
            connection.sendall(head("200 OK", 100000) + pattern(30000))
            time.sleep(120)
        elif path.startswith("/silent"):
            time.sleep(120)
        elif path.startswith("/reset"):
            connection.sendall(head("200 OK", 100000) + pattern(30000))
            connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        elif path.startswith("/short"):
            connection.sendall(head("200 OK", 1000) + pattern(500))
        elif path.startswith("/norange"):
            data = pattern(1000)
            connection.sendall(head("200 OK", len(data)) + (b"" if method == "HEAD" else data))
        elif path.startswith("/missing"):
            text = b"<html>not here</html>"
            connection.sendall(head("404 Not Found", len(text)) + text)
        elif path.startswith("/redirect-ftp"):
            connection.sendall(head("302 Found", 0, "Location: ftp://127.0.0.1/file\r\n"))
        elif path.startswith("/redirect"):
            connection.sendall(head("302 Found", 0, "Location: /data/10\r\n"))
        elif path.startswith("/echo"):
            text = (header + b"\r\n\r\n" + body)
            connection.sendall(head("200 OK", len(text)) + text)
        elif path.startswith("/data/"):
            data = pattern(int(path[len("/data/"):]))
            connection.sendall(head("200 OK", len(data)) + (b"" if method == "HEAD" else data))
        else:
            connection.sendall(head("400 Bad Request", 0))
    except OSError:
        pass
    finally:
        connection.close()


listener = socket.socket()
listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
listener.bind(("127.0.0.1", int(sys.argv[1])))
listener.listen(64)
while True:
    client, _ = listener.accept()
    threading.Thread(target=serve, args=(client,), daemon=True).start()
