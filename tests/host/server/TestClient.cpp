/*
 * Talks to a server on loopback over one TCP socket, in JSON messages that each take one line.
 * Outgoing text is built by joining strings, while incoming bytes gather in buffer_ until readLine
 * can cut a whole line from them. A call to connect must come first; it drops any earlier
 * connection along with its leftover bytes. closed_ is set when a read meets the end of the stream
 * or an error, so a hang-up is noticed only while reading.
 */
#include "TestClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

TestClient::~TestClient() { close(); }

bool TestClient::connect(int port) {
    close();
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    closed_ = false;
    buffer_.clear();
    const int yes = 1;  // lines go out at once, as the host's transport sends them
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    return ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

bool TestClient::send(const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // The kernel may take only part of the bytes, so the loop goes on from sent. MSG_NOSIGNAL
        // turns a vanished peer into an error return instead of a SIGPIPE that ends the process.
        const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

bool TestClient::login(const std::string& user, const std::string& params) {
    // params is pasted in as it stands and must already be valid JSON; user is not escaped.
    return sendLine(R"({"type":"login","user":")" + user + R"(","password":"pw","zone":"z1","params":)" + params +
                    "}");
}

bool TestClient::request(const std::string& cmd, const std::string& params) {
    return sendLine(R"({"type":"request","cmd":")" + cmd + R"(","params":)" + params + "}");
}

std::optional<std::string> TestClient::readLine(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Buffered lines come first, even after a hang-up or with no time left. Bytes after the
        // last newline are never returned as a line.
        const std::size_t end = buffer_.find('\n');
        if (end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            return line;
        }
        if (closed_ || fd_ < 0) return std::nullopt;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd pfd{fd_, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::nullopt;
        char chunk[65536];
        const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            closed_ = true;
            continue;
        }
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

bool TestClient::readJson(rapidjson::Document& out, std::chrono::milliseconds timeout) {
    auto line = readLine(timeout);
    if (!line) return false;
    out.Parse(line->data(), line->size());
    return !out.HasParseError();
}

bool TestClient::waitClosed(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!closed_ && std::chrono::steady_clock::now() < deadline) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        (void)readLine(left);
        // Throws away whatever arrived, unfinished lines included, so messages not read before
        // this wait are lost.
        buffer_.clear();
    }
    return closed_;
}

void TestClient::close() {
    if (fd_ >= 0) ::close(fd_);
    // Marks the socket as gone, so closing again, as the destructor may do, does nothing.
    fd_ = -1;
}
