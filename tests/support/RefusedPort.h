#pragma once
// A loopback port that refuses every connection for as long as the object
// lives: bound on 127.0.0.1 (and on ::1 where the machine has it) and never
// listening. Holding the port keeps another process from taking it while the
// test counts on the refusal; a port closed again could be handed to another
// test's server at once.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

class RefusedPort {
public:
    // A free port of the system's choosing, or the given one, such as the port
    // of a server just stopped (its closed connections may still wait out
    // their time on it, hence the address reuse).
    explicit RefusedPort(int port = 0) {
        v4_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (v4_ < 0) return;
        const int reuse = 1;
        if (port != 0) ::setsockopt(v4_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<unsigned short>(port));
        socklen_t length = sizeof address;
        if (::bind(v4_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::getsockname(v4_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        port_ = ntohs(address.sin_port);
        v6_ = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (v6_ < 0) return;
        sockaddr_in6 address6{};
        address6.sin6_family = AF_INET6;
        address6.sin6_addr = in6addr_loopback;
        address6.sin6_port = htons(static_cast<unsigned short>(port_));
        // Without IPv6 (or with ::1 of that port taken) the IPv4 hold is what counts.
        if (::bind(v6_, reinterpret_cast<sockaddr*>(&address6), sizeof address6) != 0) {
            ::close(v6_);
            v6_ = -1;
        }
    }
    ~RefusedPort() {
        if (v6_ >= 0) ::close(v6_);
        if (v4_ >= 0) ::close(v4_);
    }
    RefusedPort(const RefusedPort&) = delete;
    RefusedPort& operator=(const RefusedPort&) = delete;

    // 0 when no port could be bound.
    int port() const { return port_; }

private:
    int v4_ = -1;
    int v6_ = -1;
    int port_ = 0;
};
