package com.vantel.common;

import com.vantel.common.host.HostSettings;
import com.vantel.common.host.Json;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.net.InetSocketAddress;
import java.net.Socket;
import java.nio.charset.StandardCharsets;
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.ScheduledFuture;
import java.util.concurrent.ScheduledThreadPoolExecutor;
import java.util.concurrent.TimeUnit;

/**
 * One connection attempt and, when it succeeds, its life: a reader thread that
 * connects (with a time-out) and then reads lines until the socket closes, and
 * a writer thread so that no caller ever waits on the network. Closing the
 * socket ends both. A close the game asks for first lets the writer send what
 * it holds. A connection made to come back after a loss keeps trying until its
 * deadline and then reports the loss after all.
 */
final class NetConnection {
    static final int MAX_LINE = 16 * 1024 * 1024;
    static final String LINE_TOO_LONG = "line too long: more than " + MAX_LINE + " bytes";
    private static final String STOP = new String("stop");
    private static final long RESUME_SPACING_MS = 250;
    // How long a finishing connection may take to send what it holds and hear the server close.
    static final long FINISH_BOUND_MS = 3000;
    // Shuts the finishing connections that outlive their bound; its thread is started on first use.
    private static final ScheduledThreadPoolExecutor BOUNDS = boundsExecutor();

    final String host;
    final int port;
    // A connection that replaces a lost one, and the System.nanoTime() by which it must be back.
    private final boolean resuming;
    private final long resumeDeadline;

    // Replaced by every connection attempt; guarded by this.
    private Socket socket = new Socket();
    private final LinkedBlockingQueue<String> outgoing = new LinkedBlockingQueue<>();
    // Guarded by this.
    private boolean open;
    private boolean closed;
    private boolean quiet;
    // Asked to finish: the writer sends every line handed over before, then ends the stream.
    private boolean finishing;
    private ScheduledFuture<?> finishBound;
    private String closeReason;

    NetConnection(String host, int port) {
        this(host, port, false, 0);
    }

    private NetConnection(String host, int port, boolean resuming, long resumeDeadline) {
        this.host = host;
        this.port = port;
        this.resuming = resuming;
        this.resumeDeadline = resumeDeadline;
    }

    /** A connection that tries to reach host:port again until the deadline (a System.nanoTime()). */
    static NetConnection resuming(String host, int port, long deadline) {
        return new NetConnection(host, port, true, deadline);
    }

    boolean isResuming() { return resuming; }

    void start() {
        Thread reader = new Thread(() -> {
            try {
                run();
            } finally {
                HostSettings.connectionThreadEnded();
            }
        }, "net-reader " + host + ":" + port);
        HostSettings.connectionThreadStarted();
        reader.setDaemon(true);
        reader.start();
    }

    synchronized boolean isOpen() { return open; }

    /** Quietly (asked by the game) or as a loss, which the reader then reports. */
    void close(boolean quietly, String reason) {
        synchronized (this) {
            if (quietly) quiet = true;
            if (closeReason == null) closeReason = reason;
            open = false;
            closed = true;
        }
        outgoing.offer(STOP);
        closeSocket();
    }

    /**
     * Closed by the game: quiet, and every line already handed over still goes
     * out; then the stream ends and the socket closes once the server has
     * closed its side, or at the bound. The connection counts as closed at
     * once and takes no more lines.
     */
    void finish(String reason) {
        boolean connected;
        synchronized (this) {
            quiet = true;
            if (closeReason == null) closeReason = reason;
            connected = open;
            open = false;
            closed = true;
            if (connected) {
                finishing = true;
                finishBound = BOUNDS.schedule(this::closeSocket, FINISH_BOUND_MS, TimeUnit.MILLISECONDS);
            }
        }
        outgoing.offer(STOP);
        // Not connected yet: nothing was sent, and the attempt ends here.
        if (!connected) closeSocket();
    }

    void write(String line) {
        outgoing.offer(line);
    }

    private static ScheduledThreadPoolExecutor boundsExecutor() {
        ScheduledThreadPoolExecutor executor = new ScheduledThreadPoolExecutor(1, task -> {
            Thread thread = new Thread(task, "net-finish bounds");
            thread.setDaemon(true);
            return thread;
        });
        executor.setRemoveOnCancelPolicy(true);
        return executor;
    }

    private void run() {
        while (true) {
            Socket attempt;
            synchronized (this) {
                if (closed) return;
                attempt = socket;
            }
            try {
                if (port <= 0 || port > 65535) throw new IOException("bad port " + port);
                attempt.connect(new InetSocketAddress(host, port), HostSettings.connectTimeoutMs());
                attempt.setTcpNoDelay(true);
                break;
            } catch (IOException | IllegalArgumentException | SecurityException e) {
                closeSocket();
                if (isQuiet() || !Net.isCurrent(this)) return;
                String error = String.valueOf(e.getMessage() == null ? e : e.getMessage());
                if (!isResuming()) {
                    postArgs("sfs_internal_connect_error", "error", error);
                    return;
                }
                if (System.nanoTime() - resumeDeadline >= 0 || !pause()) {
                    postArgs("sfs_internal_connect_lost", "reason", "not back in time: " + error);
                    return;
                }
                synchronized (this) {
                    if (closed) return;
                    socket = new Socket();
                }
            }
        }
        synchronized (this) {
            if (closed) {
                closeSocket();
                return;
            }
            open = true;
        }
        Thread writer = new Thread(this::writeLoop, "net-writer " + host + ":" + port);
        writer.setDaemon(true);
        writer.start();
        post(isResuming() ? "sfs_internal_connect_resume" : "sfs_internal_connect_success");

        String reason = readLoop();

        boolean wasQuiet;
        synchronized (this) {
            open = false;
            closed = true;
            wasQuiet = quiet;
            if (closeReason != null) reason = closeReason;
            if (finishBound != null) finishBound.cancel(false);
            finishBound = null;
        }
        outgoing.offer(STOP);
        closeSocket();
        boolean hadUser = Net.onClosed(this);
        if (wasQuiet) return;
        // The same server would send the same line again: that loss is final, and said.
        boolean tooLong = LINE_TOO_LONG.equals(reason);
        if (tooLong) System.err.println("host: connection to " + host + ":" + port + " dropped: " + reason);
        // A lost session comes back by itself when the host is set to; the game hears the retry instead.
        if (hadUser && !tooLong && Net.resume(this)) return;
        postArgs("sfs_internal_connect_lost", "reason", reason);
    }

    /** Waits between two attempts to come back; false when interrupted. */
    private boolean pause() {
        try {
            Thread.sleep(RESUME_SPACING_MS);
            return true;
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            return false;
        }
    }

    /** Tells the game that its login could not be sent. */
    void postLoginError(String reason) {
        postArgs("sfs_internal_login_error", "errorMessage", reason);
    }

    /** Tells the game that the transport is trying to come back (this connection is the attempt). */
    void reportRetry() {
        post("sfs_internal_connect_retry");
    }

    /** Reads until the socket ends; the reason it ended. */
    private String readLoop() {
        try {
            Socket connected;
            synchronized (this) {
                connected = socket;
            }
            InputStream in = connected.getInputStream();
            ByteArrayOutputStream line = new ByteArrayOutputStream();
            byte[] buffer = new byte[8192];
            while (true) {
                int n = in.read(buffer);
                if (n < 0) return "closed by the server";
                int start = 0;
                for (int i = 0; i < n; i++) {
                    if (buffer[i] != '\n') continue;
                    line.write(buffer, start, i - start);
                    start = i + 1;
                    if (line.size() > MAX_LINE) return LINE_TOO_LONG;
                    handle(new String(line.toByteArray(), StandardCharsets.UTF_8));
                    line.reset();
                }
                line.write(buffer, start, n - start);
                if (line.size() > MAX_LINE) return LINE_TOO_LONG;
            }
        } catch (IOException e) {
            return e.getMessage() == null ? e.toString() : e.getMessage();
        }
    }

    private void writeLoop() {
        try {
            Socket connected;
            synchronized (this) {
                connected = socket;
            }
            OutputStream out = connected.getOutputStream();
            while (true) {
                String line = outgoing.take();
                if (line == STOP) break;
                if (!isOpen() && !isFinishing()) return;
                out.write((line + "\n").getBytes(StandardCharsets.UTF_8));
                out.flush();
            }
            // The server reads to the end of the stream and closes; the reader sees that and ends.
            if (isFinishing()) connected.shutdownOutput();
        } catch (IOException e) {
            // The reader sees the broken socket and reports the loss.
            closeSocket();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    private void handle(String text) {
        if (text.endsWith("\r")) text = text.substring(0, text.length() - 1);
        if (text.trim().isEmpty()) return;
        Map<String, Object> message = Json.parseObject(text);
        if (message == null) {
            System.err.println("host: ignored a line that is not a JSON object");
            return;
        }
        Object type = message.get("type");
        if ("login_ok".equals(type)) {
            Net.onLoginOk(this);
            post("sfs_internal_login_success", objectText(message.get("params")));
        } else if ("login_error".equals(type)) {
            post("sfs_internal_login_error", objectText(message.get("params")));
        } else if ("logout_ok".equals(type)) {
            Net.onLogout(this);
            post("sfs_internal_logout");
        } else if ("message".equals(type)) {
            Object body = message.get("message");
            if (body instanceof Map) {
                String json = Json.write(body);
                if (isCurrent()) Net.deliver(json);
            }
        } else if ("event".equals(type)) {
            Object name = message.get("name");
            if (!(name instanceof String) || ((String) name).isEmpty()) return;
            Object args = message.get("args");
            if (args instanceof Map) {
                post((String) name, Json.write(args));
            } else {
                post((String) name);
            }
        }
    }

    private boolean isQuiet() {
        synchronized (this) { return quiet; }
    }

    private synchronized boolean isFinishing() { return finishing; }

    private boolean isCurrent() {
        return !isQuiet() && Net.isCurrent(this);
    }

    private void post(String name) {
        if (!isCurrent()) return;
        HostSettings.recordPosted(name, null);
        try {
            Native.nativePostNotification(name);
        } catch (UnsatisfiedLinkError e) {
            System.err.println("host: no native for " + name + ": " + e);
        }
    }

    private void post(String name, String args) {
        if (!isCurrent()) return;
        HostSettings.recordPosted(name, args);
        try {
            Native.nativePostNotificationArgs(name, args);
        } catch (UnsatisfiedLinkError e) {
            System.err.println("host: no native for " + name + ": " + e);
        }
    }

    private void postArgs(String name, String key, String value) {
        Map<String, Object> args = new LinkedHashMap<>();
        args.put(key, value);
        post(name, Json.write(args));
    }

    private static String objectText(Object value) {
        return value instanceof Map ? Json.write(value) : "{}";
    }

    private void closeSocket() {
        Socket current;
        synchronized (this) {
            current = socket;
        }
        try {
            current.close();
        } catch (IOException e) {
            // Closing is best effort.
        }
    }
}
