package com.vantel.common;

import com.vantel.common.host.HostSettings;
import com.vantel.common.host.Json;

import java.io.IOException;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.Socket;
import java.nio.charset.StandardCharsets;
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.TimeUnit;

/**
 * The game-server transport of the stand-in host: one TCP connection to the
 * scripted server, one JSON object per line. Every call returns at once; the
 * connection's own threads connect, read and write, and report through the
 * natives. Answers about the device come from {@link HostSettings}.
 */
public final class Net {
    private static final Object LOCK = new Object();
    // Guarded by LOCK.
    private static NetConnection current;
    private static String user;
    private static String zone = "";
    private static String pendingUser;
    private static String pendingZone = "";

    private Net() {}

    /** A server message (JSON object text) for the library's client. */
    public static native void nativeOnResponse(String json);

    public static void connect(String host, int port) {
        HostSettings.recordCall("connect", host, port);
        NetConnection old;
        NetConnection next = new NetConnection(host == null ? "" : host, port);
        synchronized (LOCK) {
            old = current;
            current = next;
            clearLogin();
        }
        if (old != null) old.finish("replaced");
        next.start();
    }

    /**
     * Not connected from now on; the lines handed over before still go out
     * before the connection closes (within a bound).
     */
    public static void disconnect() {
        HostSettings.recordCall("disconnect");
        NetConnection old;
        synchronized (LOCK) {
            old = current;
            current = null;
            clearLogin();
        }
        if (old != null) old.finish("manual");
    }

    public static boolean isConnected() {
        HostSettings.recordCall("isConnected");
        synchronized (LOCK) {
            return current != null && current.isOpen();
        }
    }

    public static void login(String userName, String password, String zoneName, String params) {
        HostSettings.recordCall("login", userName, password, zoneName, params);
        // A part over the limit makes a line over it: such a part is not even read.
        boolean tooLong = tooLong(params) || tooLong(password);
        String text = null;
        if (!tooLong) {
            Map<String, Object> line = new LinkedHashMap<>();
            line.put("type", "login");
            line.put("user", userName == null ? "" : userName);
            line.put("password", password == null ? "" : password);
            line.put("zone", zoneName == null ? "" : zoneName);
            line.put("params", objectOf(params));
            text = Json.write(line);
            tooLong = tooLong(text);
        }
        NetConnection connection;
        synchronized (LOCK) {
            connection = current;
            if (connection == null || !connection.isOpen()) return;
            if (!tooLong) {
                pendingUser = userName;
                pendingZone = zoneName == null ? "" : zoneName;
            }
        }
        if (tooLong) {
            // The server would drop the connection for it; the login fails here instead.
            connection.postLoginError(NetConnection.LINE_TOO_LONG);
            return;
        }
        connection.write(text);
    }

    public static void logout() {
        HostSettings.recordCall("logout");
        Map<String, Object> line = new LinkedHashMap<>();
        line.put("type", "logout");
        writeCurrent(Json.write(line));
    }

    public static void send(String command, String params) {
        HostSettings.recordCall("send", command, params);
        if (tooLong(params)) return;
        Map<String, Object> line = new LinkedHashMap<>();
        line.put("type", "request");
        line.put("cmd", command == null ? "" : command);
        line.put("params", objectOf(params));
        writeCurrent(Json.write(line));
    }

    public static String getIp() {
        HostSettings.recordCall("getIp");
        synchronized (LOCK) {
            return current == null ? "" : current.host;
        }
    }

    public static int getPort() {
        HostSettings.recordCall("getPort");
        synchronized (LOCK) {
            return current == null ? 0 : current.port;
        }
    }

    public static String getZone() {
        HostSettings.recordCall("getZone");
        synchronized (LOCK) {
            return zone;
        }
    }

    public static boolean isNetworkReachable() {
        HostSettings.recordCall("isNetworkReachable");
        return HostSettings.networkReachable();
    }

    public static boolean isNetworkReachableViaWiFi() {
        HostSettings.recordCall("isNetworkReachableViaWiFi");
        return HostSettings.networkReachableViaWiFi();
    }

    public static boolean isNetworkReachableViaWWAN() {
        HostSettings.recordCall("isNetworkReachableViaWWAN");
        return HostSettings.networkReachableViaWWAN();
    }

    public static boolean hasUser() {
        HostSettings.recordCall("hasUser");
        synchronized (LOCK) {
            return user != null;
        }
    }

    public static boolean hasUser(String userName) {
        HostSettings.recordCall("hasUser", userName);
        synchronized (LOCK) {
            return user != null && user.equals(userName);
        }
    }

    /** Breaks the connection as a network failure would: the loss is reported. */
    public static void killConnection() {
        HostSettings.recordCall("killConnection");
        NetConnection connection;
        synchronized (LOCK) {
            connection = current;
        }
        if (connection != null) connection.close(false, "killed");
    }

    public static boolean isHostReachable(String host) {
        HostSettings.recordCall("isHostReachable", host);
        int answer = HostSettings.hostReachable();
        if (answer >= 0) return answer == 1;
        if (host == null || host.isEmpty()) return false;
        // Name resolution may stall; the answer is bounded by the time-out.
        CompletableFuture<Boolean> lookup = CompletableFuture.supplyAsync(() -> {
            try {
                InetAddress.getByName(host);
                return true;
            } catch (IOException e) {
                return false;
            }
        });
        try {
            return lookup.get(HostSettings.reachabilityTimeoutMs(), TimeUnit.MILLISECONDS);
        } catch (Exception e) {
            lookup.cancel(true);
            return false;
        }
    }

    public static boolean isSocketReachable(String host, int port) {
        HostSettings.recordCall("isSocketReachable", host, port);
        int answer = HostSettings.socketReachable();
        if (answer >= 0) return answer == 1;
        if (host == null || host.isEmpty() || port <= 0 || port > 65535) return false;
        try (Socket probe = new Socket()) {
            probe.connect(new InetSocketAddress(host, port), HostSettings.reachabilityTimeoutMs());
            return true;
        } catch (IOException | IllegalArgumentException e) {
            return false;
        }
    }

    /** Drops the connection quietly and forgets the login. */
    public static void reset() {
        HostSettings.recordCall("reset");
        NetConnection old;
        synchronized (LOCK) {
            old = current;
            current = null;
            clearLogin();
        }
        if (old != null) old.close(true, "reset");
    }

    /** Hands a message to the library; a missing native is reported, not thrown. */
    public static void deliver(String json) {
        HostSettings.recordPosted("message", json);
        try {
            nativeOnResponse(json);
        } catch (UnsatisfiedLinkError e) {
            System.err.println("host: no native for server messages: " + e);
        }
    }

    // Called by the connection's reader thread.

    static boolean isCurrent(NetConnection connection) {
        synchronized (LOCK) {
            return current == connection;
        }
    }

    static void onLoginOk(NetConnection connection) {
        synchronized (LOCK) {
            if (current != connection) return;
            user = pendingUser;
            zone = pendingZone;
        }
    }

    static void onLogout(NetConnection connection) {
        synchronized (LOCK) {
            if (current == connection) clearLogin();
        }
    }

    /** Whether the closed connection was the current one with a logged-in user. */
    static boolean onClosed(NetConnection connection) {
        synchronized (LOCK) {
            if (current != connection) return false;
            boolean hadUser = user != null;
            clearLogin();
            return hadUser;
        }
    }

    /**
     * When the host is set to come back after a loss, replaces the lost
     * connection by one that tries to reach the same server until the
     * reconnection time has passed; false when it is not set to, or when the
     * game has moved on to another connection.
     */
    static boolean resume(NetConnection lost) {
        int seconds = HostSettings.reconnectionSeconds();
        if (seconds <= 0) return false;
        NetConnection next = NetConnection.resuming(lost.host, lost.port, System.nanoTime() + seconds * 1_000_000_000L);
        synchronized (LOCK) {
            if (current != lost) return false;
            current = next;
        }
        next.reportRetry();
        next.start();
        return true;
    }

    private static void clearLogin() {
        user = null;
        zone = "";
        pendingUser = null;
        pendingZone = "";
    }

    private static void writeCurrent(String line) {
        NetConnection connection;
        synchronized (LOCK) {
            connection = current;
        }
        if (connection == null || !connection.isOpen()) return;
        // The server would drop the connection for it: the line alone is dropped.
        if (tooLong(line)) return;
        connection.write(line);
    }

    /** A line, or a part of one, over the line limit of the wire; said on the error stream. */
    private static boolean tooLong(String line) {
        // Three bytes at most per UTF-16 unit: shorter texts need no count.
        if (line == null || line.length() <= NetConnection.MAX_LINE / 3) return false;
        int bytes = line.getBytes(StandardCharsets.UTF_8).length;
        if (bytes <= NetConnection.MAX_LINE) return false;
        System.err.println("host: not sent, " + NetConnection.LINE_TOO_LONG + " (" + bytes + ")");
        return true;
    }

    private static Object objectOf(String params) {
        Map<String, Object> object = params == null || params.isEmpty() ? null : Json.parseObject(params);
        if (object == null) {
            if (params != null && !params.isEmpty()) System.err.println("host: parameters are not a JSON object: " + params);
            return new LinkedHashMap<String, Object>();
        }
        return object;
    }
}
