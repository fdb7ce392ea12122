#pragma once
// The HTTP library's stream over one accepted, non-blocking socket. Bytes the event loop read ahead
// wait in `Buffered`, and what a request leaves unread stays there for the next one, so a connection
// can pass between the loop and the workers between requests. Reads and writes wait at most their
// time-out for the socket. Written bytes are gathered until the stream waits on the socket or is
// flushed, so that an answer's head and body leave in one segment and wake the client once.
#include <httplib.h>

#include <chrono>
#include <string>

namespace loopback {

class ConnectionStream : public httplib::Stream {
 public:
  ConnectionStream(int socket, std::string& buffered, std::chrono::milliseconds readTimeout,
                   std::chrono::milliseconds writeTimeout);

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  int socket() const override { return socket_; }
  // Sends what is gathered; false when the client does not take it within the write time-out.
  bool Flush() const;

 private:
  bool Wait(short events, std::chrono::milliseconds limit) const;

  int socket_;
  std::string& buffered_;
  std::chrono::milliseconds readTimeout_, writeTimeout_;
  mutable std::string gathered_;  // written, not yet sent
};

// The address and port of either end of a socket ("" and 0 when it has none).
void SocketEnd(int socket, bool peer, std::string& ip, int& port);

}  // namespace loopback
