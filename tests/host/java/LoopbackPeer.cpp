/*
 * Listens on a loopback port picked by the system, with one thread accepting connections and one
 * more reading each of them. The readers split the bytes into lines and store them under the mutex
 * the waiting and sending methods also take, and the condition variable wakes the waiters.
 * Shutdown relies on an order: the stop flag first, then the sockets, then the acceptor, then the
 * readers.
 */
#include "LoopbackPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

LoopbackPeer::LoopbackPeer() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname then reads the chosen one back into
    // address.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listenFd_, 8) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // On failure port_ stays 0 and no acceptor starts, which is why the destructor tests both
        // the descriptor and joinable().
        return;
    }
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread(&LoopbackPeer::acceptLoop, this);
}

LoopbackPeer::~LoopbackPeer() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock before the connections are closed, so the acceptor can't add a client
        // that closeConnections would miss.
        stopping_ = true;
    }
    if (listenFd_ >= 0) ::shutdown(listenFd_, SHUT_RDWR);
    closeConnections();
    // The acceptor appends to readers_, so it has to end before the loop below walks that vector.
    if (acceptor_.joinable()) acceptor_.join();
    for (std::thread& reader : readers_) reader.join();
    if (listenFd_ >= 0) ::close(listenFd_);
}

void LoopbackPeer::acceptLoop() {
    while (true) {
        pollfd waiting{listenFd_, POLLIN, 0};
        // The 50 ms limit brings the loop back to the stop flag even when nobody connects.
        int ready = ::poll(&waiting, 1, 50);
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return;
        if (ready <= 0) continue;
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        clients_.push_back(fd);
        ++accepted_;
        readers_.emplace_back(&LoopbackPeer::readLoop, this, fd);
        changed_.notify_all();
    }
}

void LoopbackPeer::readLoop(int fd) {
    std::string pending;
    char buffer[4096];
    while (true) {
        ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
        if (n <= 0) {
            std::lock_guard<std::mutex> lock(mutex_);
            // Removing and closing happen under one lock, so clients_ never holds a descriptor
            // number that has been closed and may be reused.
            clients_.erase(std::remove(clients_.begin(), clients_.end(), fd), clients_.end());
            ::close(fd);
            return;
        }
        pending.append(buffer, static_cast<std::size_t>(n));
        std::size_t end;
        // One read may hold several lines or part of one: "a\nb" stores "a" and keeps "b" until
        // its newline arrives. An unfinished line is dropped when the connection ends.
        while ((end = pending.find('\n')) != std::string::npos) {
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back(pending.substr(0, end));
            pending.erase(0, end + 1);
            changed_.notify_all();
        }
    }
}

std::vector<std::string> LoopbackPeer::lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
}

bool LoopbackPeer::waitForLines(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return lines_.size() >= count; });
}

bool LoopbackPeer::waitForAccepted(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    // Counts connections ever accepted, so a closed one still counts and a reconnect raises the
    // number.
    return changed_.wait_for(lock, timeout, [&] { return accepted_ >= count; });
}

bool LoopbackPeer::send(const std::string& line) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (clients_.empty()) return false;
    std::string text = line + "\n";
    // MSG_NOSIGNAL turns a write to a closed connection into a false result instead of a SIGPIPE
    // that would end the process. A partial write also returns false.
    return ::send(clients_.back(), text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

void LoopbackPeer::closeConnections() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (int fd : clients_) {
        // The reader thread still owns the descriptor's read end until it sees the end.
        ::shutdown(fd, SHUT_RDWR);
    }
    clients_.clear();
}
