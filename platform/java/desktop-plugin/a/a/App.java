package a.a;

import org.emberfrost.desktop.DesktopActivity;
import org.emberfrost.desktop.Plugin;

/** Start-up: reports back once it has started. */
public final class App {
    private App() {}

    public static void start(DesktopActivity activity, int code, RequestListener listener) {
        Plugin.record("a.a.App.start", activity, code, listener);
        report(listener);
    }

    public static void init(int code, DesktopActivity activity, String analyticsKey, String messagingAppId,
                            String apiKey, RequestListener listener) {
        Plugin.record("a.a.App.init", code, activity, analyticsKey, messagingAppId, apiKey, listener);
        report(listener);
    }

    private static void report(RequestListener listener) {
        Plugin.later(() -> listener.onFinish(1, "desktop plugin started"));
    }
}
