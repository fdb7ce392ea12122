#!/usr/bin/env python3
"""A back end that misbehaves, on 127.0.0.1 (a free port, printed on the first line; then a line
"request" for each request it has read).

stall: reads the request, never answers.  fail: answers 500 at once.  slow: sends the head of a
200 answer, then a byte of its body every second.  Serves for at most 60 seconds."""
import socket
import sys
import threading
import time

mode = sys.argv[1]
listener = socket.socket()
listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
listener.bind(("127.0.0.1", 0))
listener.listen(64)
print(listener.getsockname()[1], flush=True)


def serve(conn):
    try:
        if conn.recv(65536):
            print("request", flush=True)
        if mode == "fail":
            body = b'{"status":500,"error":"Internal Server Error"}'
            conn.sendall(b"HTTP/1.1 500 Internal Server Error\r\nContent-Type: application/json\r\n"
                         b"Content-Length: " + str(len(body)).encode() + b"\r\n\r\n" + body)
            time.sleep(60)
        elif mode == "slow":
            conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100000\r\n\r\n")
            while True:
                conn.sendall(b" ")
                time.sleep(1)
        else:
            time.sleep(60)
    except OSError:
        pass
    finally:
        conn.close()


listener.settimeout(60)
deadline = time.time() + 60
while time.time() < deadline:
    try:
        conn, _ = listener.accept()
    except socket.timeout:
        break
    threading.Thread(target=serve, args=(conn,), daemon=True).start()
