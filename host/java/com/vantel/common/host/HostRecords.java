package com.vantel.common.host;

/**
 * The two records of one part of the stand-in host: the calls the native side
 * made of it and the events it posted into the library, each a CallRecord.
 * Thread-safe.
 */
final class HostRecords {
    final CallRecord calls = new CallRecord("host call ");
    final CallRecord posted = new CallRecord("host posts ");

    /** Prints every call and event to stderr as it happens (the launcher's trace). */
    void setVerbose(boolean on) {
        calls.setVerbose(on);
        posted.setVerbose(on);
    }

    void clear() {
        calls.clear();
        posted.clear();
    }
}
