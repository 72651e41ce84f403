package a.a;

import org.emberfrost.desktop.DesktopActivity;
import org.emberfrost.desktop.Plugin;

/**
 * The rewarded video: loads after the plugin's delay (fails without a unit id), and once shown
 * is watched to the end or closed early, as the test set it, after as long again.
 */
public final class Rewarded {
    private Rewarded() {}

    private static RewardedVideoListener listener;
    private static boolean loading;
    private static boolean loaded;
    private static boolean showOnLoad;

    /** Desktop only: forgets the video and the listener, for a test's fresh start. */
    public static synchronized void forgetAll() {
        listener = null;
        loading = false;
        loaded = false;
        showOnLoad = false;
    }

    public static void setRewardedVideoListener(RewardedVideoListener videoListener) {
        Plugin.record("a.a.Rewarded.setRewardedVideoListener", videoListener);
        synchronized (Rewarded.class) {
            listener = videoListener;
        }
    }

    public static synchronized String getRewardedAdsInfo(DesktopActivity activity) {
        Plugin.record("a.a.Rewarded.getRewardedAdsInfo", activity);
        return "{\"loaded\":" + loaded + "}";
    }

    public static void loadRewarded(DesktopActivity activity, String id) {
        Plugin.record("a.a.Rewarded.loadRewarded", activity, id);
        load(id, false);
    }

    public static void loadAndShowRewarded(DesktopActivity activity, String id) {
        Plugin.record("a.a.Rewarded.loadAndShowRewarded", activity, id);
        load(id, true);
    }

    public static void showRewarded(DesktopActivity activity) {
        Plugin.record("a.a.Rewarded.showRewarded", activity);
        show();
    }

    private static void load(String id, boolean thenShow) {
        synchronized (Rewarded.class) {
            if (loaded) {
                if (thenShow) show();
                return;
            }
            showOnLoad |= thenShow;
            if (loading) return;
            loading = true;
        }
        Plugin.later(() -> {
            RewardedVideoListener heard;
            boolean show;
            synchronized (Rewarded.class) {
                loading = false;
                loaded = id != null && !id.isEmpty();
                show = loaded && showOnLoad;
                showOnLoad = false;
                heard = listener;
            }
            if (heard == null) return;
            if (id == null || id.isEmpty()) {
                heard.onRewardedVideoAdFailedToLoad("no ad unit id");
                return;
            }
            heard.onRewardedVideoAdLoaded();
            if (show) show();
        });
    }

    private static void show() {
        synchronized (Rewarded.class) {
            if (!loaded) return; // a real plugin ignores a show with nothing loaded
            loaded = false;
        }
        Plugin.later(() -> {
            RewardedVideoListener heard;
            synchronized (Rewarded.class) {
                heard = listener;
            }
            if (heard == null) return;
            if (Plugin.videosWatchedToTheEnd()) {
                heard.onRewarded();
            } else {
                heard.onVideoCloseWithOutRewarded();
            }
        });
    }
}
