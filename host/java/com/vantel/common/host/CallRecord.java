package com.vantel.common.host;

import com.vantel.common.Native;

import java.util.ArrayDeque;
import java.util.Deque;

/**
 * One record of the stand-in host: the calls it received ("method(arg1,arg2)")
 * or the events it posted ("name" or "name {json}"), oldest first, with
 * bounded waits on it. It keeps at most RECORD_LIMIT lines, dropping the
 * oldest. Thread-safe.
 */
final class CallRecord {
    /** Lines kept; the oldest go first. */
    private static final int RECORD_LIMIT = 10000;

    private final Deque<String> lines = new ArrayDeque<>();
    private final String tracePrefix;
    private volatile boolean verbose = false;

    /** The trace prefix starts each line printed to stderr when verbose ("host call "). */
    CallRecord(String tracePrefix) {
        this.tracePrefix = tracePrefix;
    }

    /** Prints every line to stderr as it is added (the launcher's trace). */
    void setVerbose(boolean on) { verbose = on; }

    void add(String line) {
        synchronized (lines) {
            if (lines.size() >= RECORD_LIMIT) lines.removeFirst();
            lines.addLast(line);
            lines.notifyAll();
        }
        if (verbose) System.err.println(tracePrefix + line);
    }

    /** Notes a call: "method(arg1,arg2)". */
    void addCall(String method, Object... args) {
        StringBuilder line = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; i++) {
            if (i > 0) line.append(',');
            line.append(args[i]);
        }
        add(line.append(')').toString());
    }

    /** Notes an event: "name", or "name args" when there are args. */
    void addEvent(String name, String args) {
        add(args == null ? name : name + " " + args);
    }

    /** Notes the event and posts it into the library without arguments. */
    void post(String name) {
        addEvent(name, null);
        try {
            Native.nativePostNotification(name);
        } catch (UnsatisfiedLinkError e) {
            noNative(name, e);
        }
    }

    /** Notes the event and posts it into the library with its JSON arguments, as given. */
    void postArgs(String name, String argsJson) {
        addEvent(name, argsJson);
        try {
            Native.nativePostNotificationArgs(name, argsJson);
        } catch (UnsatisfiedLinkError e) {
            noNative(name, e);
        }
    }

    /** One line per entry, oldest first. */
    String joined() {
        synchronized (lines) { return String.join("\n", lines); }
    }

    void clear() {
        synchronized (lines) { lines.clear(); }
    }

    /** Waits (bounded) until a line starts with the prefix. */
    boolean waitFor(String prefix, long timeoutMs) throws InterruptedException {
        long deadline = System.nanoTime() + timeoutMs * 1_000_000L;
        synchronized (lines) {
            while (true) {
                for (String line : lines) {
                    if (line.startsWith(prefix)) return true;
                }
                long left = (deadline - System.nanoTime()) / 1_000_000L;
                if (left <= 0) return false;
                lines.wait(left);
            }
        }
    }

    /** A daemon thread of the host's own, not yet started, as the real host's posting threads are. */
    static Thread daemonThread(String name, Runnable task) {
        Thread thread = new Thread(task, name);
        thread.setDaemon(true);
        return thread;
    }

    private static void noNative(String name, UnsatisfiedLinkError e) {
        System.err.println("host: no native for " + name + ": " + e);
    }
}
