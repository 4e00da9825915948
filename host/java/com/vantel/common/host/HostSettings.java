package com.vantel.common.host;

import com.vantel.common.Net;

import java.io.File;
import java.io.IOException;
import java.net.InetAddress;
import java.net.MalformedURLException;
import java.net.Socket;
import java.net.URL;
import java.net.URLClassLoader;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.LinkedBlockingQueue;

/**
 * What the stand-in host answers and what it was asked. A test or the launcher
 * sets the answers (network reachability, time-outs), reads the record of the
 * calls the native side made into the host and of the events the host posted,
 * and posts host events of its own. All methods are static and thread-safe.
 */
public final class HostSettings {
    private static volatile boolean networkReachable = true;
    private static volatile boolean networkReachableViaWiFi = true;
    private static volatile boolean networkReachableViaWWAN = false;
    /** -1: check for real (bounded); 0: false; 1: true. */
    private static volatile int hostReachable = -1;
    private static volatile int socketReachable = -1;
    private static volatile int connectTimeoutMs = 3000;
    private static volatile int reachabilityTimeoutMs = 1000;
    /** How long the transport tries to come back after losing a logged-in connection; 0: it does not. */
    private static volatile int reconnectionSeconds = 0;

    private static final Object threadsLock = new Object();
    private static int connectionThreads;
    private static final HostRecords records = new HostRecords();

    private HostSettings() {}

    /**
     * Loads, on a thread of its own, what the first reachability checks and the
     * first connection use (sockets, address look-ups, the common pool, the
     * wire's JSON), so that the game's first calls do not wait for the VM to
     * load them. Connects nowhere and records nothing.
     */
    public static void warmUp() {
        Thread warm = new Thread(() -> {
            try {
                new Socket().close();
                InetAddress.getByName("127.0.0.1");
            } catch (IOException e) {
                // Only the loading matters.
            }
            CompletableFuture.supplyAsync(() -> Boolean.TRUE).join();
            new LinkedBlockingQueue<String>().offer(Json.write(Json.parseObject("{\"warm\":[1,\"up\"]}")));
        }, "host warm-up");
        warm.setDaemon(true);
        warm.start();
    }

    /** Back to the default answers; both records emptied. */
    public static void reset() {
        networkReachable = true;
        networkReachableViaWiFi = true;
        networkReachableViaWWAN = false;
        hostReachable = -1;
        socketReachable = -1;
        connectTimeoutMs = 3000;
        reachabilityTimeoutMs = 1000;
        reconnectionSeconds = 0;
        clearRecords();
    }

    public static void setNetworkReachable(boolean any, boolean viaWiFi, boolean viaWWAN) {
        networkReachable = any;
        networkReachableViaWiFi = viaWiFi;
        networkReachableViaWWAN = viaWWAN;
    }
    public static boolean networkReachable() { return networkReachable; }
    public static boolean networkReachableViaWiFi() { return networkReachableViaWiFi; }
    public static boolean networkReachableViaWWAN() { return networkReachableViaWWAN; }

    /** -1 checks for real within the reachability time-out; 0 or 1 is the answer. */
    public static void setHostReachable(int answer) { hostReachable = answer; }
    public static void setSocketReachable(int answer) { socketReachable = answer; }
    public static int hostReachable() { return hostReachable; }
    public static int socketReachable() { return socketReachable; }

    public static void setConnectTimeoutMs(int ms) { connectTimeoutMs = Math.max(1, ms); }
    public static int connectTimeoutMs() { return connectTimeoutMs; }
    public static void setReachabilityTimeoutMs(int ms) { reachabilityTimeoutMs = Math.max(1, ms); }
    public static int reachabilityTimeoutMs() { return reachabilityTimeoutMs; }
    public static void setReconnectionSeconds(int seconds) { reconnectionSeconds = Math.max(0, seconds); }
    public static int reconnectionSeconds() { return reconnectionSeconds; }

    /** Prints every call and event to stderr as it happens (the launcher's trace). */
    public static void setVerbose(boolean on) { records.setVerbose(on); }

    /** Notes a call of the host: "method(arg1,arg2)". */
    public static void recordCall(String method, Object... args) { records.calls.addCall(method, args); }

    /** Notes an event the host posted: "name" or "name {json}". */
    public static void recordPosted(String name, String args) {
        records.posted.addEvent(name, args);
    }

    /** The calls so far, one per line, oldest first. */
    public static String calls() { return records.calls.joined(); }
    /** The events posted so far, one per line, oldest first. */
    public static String posted() { return records.posted.joined(); }

    public static void clearRecords() { records.clear(); }

    /** Waits (bounded) until a recorded event starts with the prefix. */
    public static boolean waitForPosted(String prefix, long timeoutMs) throws InterruptedException {
        return records.posted.waitFor(prefix, timeoutMs);
    }
    /** Waits (bounded) until a recorded call starts with the prefix. */
    public static boolean waitForCall(String prefix, long timeoutMs) throws InterruptedException {
        return records.calls.waitFor(prefix, timeoutMs);
    }

    /** Bookkeeping of the transport: a connection's reader thread started or ended. */
    public static void connectionThreadStarted() {
        synchronized (threadsLock) { connectionThreads++; }
    }
    public static void connectionThreadEnded() {
        synchronized (threadsLock) {
            connectionThreads--;
            threadsLock.notifyAll();
        }
    }
    /** Reader threads of the transport still running. */
    public static int connectionThreads() {
        synchronized (threadsLock) { return connectionThreads; }
    }
    /** Waits (bounded) until no reader thread of the transport runs. */
    public static boolean waitForNoConnectionThreads(long timeoutMs) throws InterruptedException {
        long deadline = System.nanoTime() + timeoutMs * 1_000_000L;
        synchronized (threadsLock) {
            while (connectionThreads > 0) {
                long left = (deadline - System.nanoTime()) / 1_000_000L;
                if (left <= 0) return false;
                threadsLock.wait(left);
            }
            return true;
        }
    }

    /** Posts a host event into the library, as the transport would. */
    public static void postNotification(String name) { records.posted.post(name); }
    public static void postNotification(String name, String argsJson) { records.posted.postArgs(name, argsJson); }
    /** Delivers a server message (JSON text) as the transport would. */
    public static void deliverResponse(String json) {
        Net.deliver(json);
    }

    /** A loader that sees only the classes below dir (and the JDK's), for stand-in variants. */
    public static ClassLoader isolatedLoader(String dir) throws MalformedURLException {
        URL url = new File(dir).toURI().toURL();
        return new URLClassLoader(new URL[] {url}, ClassLoader.getPlatformClassLoader());
    }
}
