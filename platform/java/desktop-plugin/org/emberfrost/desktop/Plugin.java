package org.emberfrost.desktop;

import java.util.ArrayList;
import java.util.IdentityHashMap;
import java.util.List;
import java.util.Map;
import java.util.concurrent.Executors;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.ThreadFactory;
import java.util.concurrent.TimeUnit;

import org.emberfrost.app.GameActivity;

/**
 * The desktop's stand-in for the service plugin: every call of its classes is recorded here, and
 * its answers come later on the plugin's own thread, as a phone's plugin answers. Tests read the
 * record and steer it (the delay, a method that throws, whether videos are watched).
 */
public final class Plugin {
    private Plugin() {}

    private static final ScheduledExecutorService THREAD = Executors.newSingleThreadScheduledExecutor(new ThreadFactory() {
        @Override
        public Thread newThread(Runnable r) {
            Thread t = new Thread(r, "plugin");
            t.setDaemon(true);
            return t;
        }
    });
    private static final List<String> calls = new ArrayList<>();
    private static final Map<Object, Boolean> listenersSeen = new IdentityHashMap<>();
    private static int delayMillis = Integer.getInteger("emberfrost.plugin.delay_ms", 800);
    private static String failing = "";
    private static boolean watchVideos = true;

    /** Notes a call as "Class.method(arguments)"; throws when the test asked that method to fail. */
    public static synchronized void record(String method, Object... args) {
        StringBuilder line = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; i++) {
            if (i > 0) line.append(", ");
            line.append(describe(args[i]));
            if (args[i] instanceof java.lang.reflect.Proxy) listenersSeen.put(args[i], Boolean.TRUE);
        }
        calls.add(line.append(')').toString());
        if (method.equals(failing)) throw new IllegalStateException("the plugin failed in " + method);
    }

    private static String describe(Object arg) {
        if (arg == null) return "null";
        if (arg instanceof String) return '"' + (String) arg + '"';
        if (arg instanceof Integer || arg instanceof Boolean) return arg.toString();
        if (arg instanceof DesktopActivity) {
            int number = ((DesktopActivity) arg).number;
            return number == 1 ? "activity" : "activity " + number;
        }
        if (arg instanceof java.lang.reflect.Proxy) return "listener " + arg.getClass().getInterfaces()[0].getName();
        return arg.getClass().getName();
    }

    /** Runs `answer` on the plugin's thread after the delay. */
    public static void later(Runnable answer) {
        THREAD.schedule(answer, delayMillis, TimeUnit.MILLISECONDS);
    }

    /** The calls recorded since the last take, oldest first, one a line. */
    public static synchronized String takeCalls() {
        String out = String.join("\n", calls);
        calls.clear();
        return out;
    }

    /** How many different listener objects were handed over. */
    public static synchronized int listenersSeen() {
        return listenersSeen.size();
    }

    /** A fresh start for a test: no call recorded, no ad loaded, no listener, no failure. */
    public static void reset() {
        a.a.AdConfig.forgetAll();
        a.a.Rewarded.forgetAll();
        synchronized (Plugin.class) {
            calls.clear();
            listenersSeen.clear();
            failing = "";
            watchVideos = true;
            GameActivity.currentActivity = new DesktopActivity(1);
        }
    }

    /** A new current activity, as when the phone makes the activity anew. */
    public static synchronized void replaceActivity() {
        int number = ((DesktopActivity) GameActivity.currentActivity).number + 1;
        GameActivity.currentActivity = new DesktopActivity(number);
    }

    /** No current activity, as before the phone has made one. */
    public static synchronized void dropActivity() {
        GameActivity.currentActivity = null;
    }

    public static synchronized void setDelayMillis(int millis) {
        delayMillis = millis;
    }

    /** From now on the named method ("a.a.AdConfig.showAds") throws; empty text for none. */
    public static synchronized void failIn(String method) {
        failing = method;
    }

    public static synchronized void setWatchVideos(boolean watched) {
        watchVideos = watched;
    }

    public static synchronized boolean videosWatchedToTheEnd() {
        return watchVideos;
    }
}
