package a.a;

import org.emberfrost.desktop.DesktopActivity;
import org.emberfrost.desktop.Plugin;

/** Analytics: recorded only. */
public final class FB {
    private FB() {}

    public static void initializeAppX(DesktopActivity activity, String s1, String s2, String s3, String s4, String s5) {
        Plugin.record("a.a.FB.initializeAppX", activity, s1, s2, s3, s4, s5);
    }

    public static void logEvent(DesktopActivity activity, String s1, String s2) {
        Plugin.record("a.a.FB.logEvent", activity, s1, s2);
    }
}
