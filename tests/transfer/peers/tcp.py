# A TCP peer on loopback: "echo" sends back what it gets, "close" greets and hangs up, "sink" reads nothing.
import socket
import sys
import threading
import time


def serve(connection, mode):
    try:
        if mode == "echo":
            while True:
                chunk = connection.recv(65536)
                if not chunk:
                    break
                connection.sendall(chunk)
        elif mode == "close":
            connection.sendall(b"hello")
        elif mode == "sink":
            time.sleep(120)
    except OSError:
        pass
    finally:
        connection.close()


listener = socket.socket()
listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
if sys.argv[2] == "sink":
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
listener.bind(("127.0.0.1", int(sys.argv[1])))
listener.listen(64)
while True:
    client, _ = listener.accept()
    threading.Thread(target=serve, args=(client, sys.argv[2]), daemon=True).start()
