package com.vendrasol.common;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * The scripted side of the host stand-ins. Every static method of AndroidApi, AndroidThirdApi
 * and AndroidShare that the native library calls goes through {@link #call}: the call is
 * recorded as "Class.Method(arg|arg...)" and answered with the text scripted for
 * "Class.Method" (null when none is scripted). Replies the real host would send later from
 * its own threads are sent from threads started here; {@link #joinHostThreads} waits for them.
 * All members are thread safe.
 */
public final class StandInHost {
    private static final Map<String, String> answers = new HashMap<>();
    private static final Set<String> throwing = new HashSet<>();
    private static final List<String> calls = new ArrayList<>();
    private static final List<Thread> hostThreads = new ArrayList<>();

    private StandInHost() {}

    /** The answer of "Class.Method" from now on (null: the method returns null). */
    public static synchronized void setAnswer(String method, String value) {
        answers.put(method, value);
    }

    /** "Class.Method" throws an IllegalStateException from now on. */
    public static synchronized void setThrowing(String method) {
        throwing.add(method);
    }

    /** The calls recorded since the last take, one a line, oldest first; clears them. */
    public static synchronized String takeCalls() {
        String text = String.join("\n", calls);
        calls.clear();
        return text;
    }

    /** Forgets every answer, failure and recorded call (host threads are joined first). */
    public static void reset() throws InterruptedException {
        joinHostThreads();
        synchronized (StandInHost.class) {
            answers.clear();
            throwing.clear();
            calls.clear();
        }
    }

    /** Waits until every reply thread started by the stand-ins has ended. */
    public static void joinHostThreads() throws InterruptedException {
        List<Thread> started;
        synchronized (StandInHost.class) {
            started = new ArrayList<>(hostThreads);
            hostThreads.clear();
        }
        for (Thread t : started) t.join();
    }

    /**
     * Loads the native library, as the host application does at start: the file named by the
     * system property "vendrasol.gamecore" when it is set, otherwise "gamecore" from the
     * library path. Loading it again is harmless.
     */
    static void loadNativeLibrary() {
        String library = System.getProperty("vendrasol.gamecore");
        if (library != null) {
            System.load(library);
        } else {
            System.loadLibrary("gamecore");
        }
    }

    static String call(String method, String... args) {
        synchronized (StandInHost.class) {
            calls.add(method + "(" + String.join("|", nonNull(args)) + ")");
            if (throwing.contains(method)) throw new IllegalStateException(method + " fails as scripted");
            return answers.get(method);
        }
    }

    static synchronized boolean hasAnswer(String method) {
        return answers.containsKey(method);
    }

    /** Runs `reply` on a new thread, as the host answers from its own threads. */
    static void replyLater(String name, Runnable reply) {
        Thread t = new Thread(reply, name);
        synchronized (StandInHost.class) {
            hostThreads.add(t);
        }
        t.start();
    }

    private static String[] nonNull(String[] args) {
        String[] out = new String[args.length];
        for (int i = 0; i < args.length; ++i) out[i] = args[i] == null ? "<null>" : args[i];
        return out;
    }
}
