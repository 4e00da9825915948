#pragma once
// A bare server on 127.0.0.1 for transport tests: accepts connections, keeps
// every line received, writes lines to the newest connection and closes at
// will. All waits are bounded.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackPeer {
public:
    LoopbackPeer();
    ~LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    int port() const { return port_; }
    std::vector<std::string> lines() const;
    bool waitForLines(std::size_t count, std::chrono::milliseconds timeout) const;
    bool waitForAccepted(std::size_t count, std::chrono::milliseconds timeout) const;
    // Writes the line and "\n" to the newest connection.
    bool send(const std::string& line);
    // Closes every accepted connection; listening goes on.
    void closeConnections();

private:
    void acceptLoop();
    void readLoop(int fd);

    int listenFd_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<std::string> lines_;
    std::vector<int> clients_;
    std::size_t accepted_ = 0;
    bool stopping_ = false;
    std::thread acceptor_;
    std::vector<std::thread> readers_;
};
