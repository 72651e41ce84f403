package a.a;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.HashMap;
import java.util.Map;

import org.emberfrost.desktop.DesktopActivity;
import org.emberfrost.desktop.Plugin;

/**
 * Interstitials under named placements, the exit ad, the banner, the catalogue and the rating
 * text. An interstitial loads after the plugin's delay, shows for as long again and is then
 * dismissed and used up; the latest listener set hears every placement.
 */
public final class AdConfig {
    private AdConfig() {}

    private static final String TIME_ADS = "Time_ads";
    private enum State { LOADING, LOADED, SHOWING }
    private static final Map<String, State> placements = new HashMap<>();
    private static final Map<String, Boolean> showOnLoad = new HashMap<>();
    private static AdsListener listener;
    private static boolean exitAdLoaded;

    /** Desktop only: forgets every ad and the listener, for a test's fresh start. */
    public static synchronized void forgetAll() {
        placements.clear();
        showOnLoad.clear();
        listener = null;
        exitAdLoaded = false;
    }

    public static void setAdListener(AdsListener adsListener) {
        Plugin.record("a.a.AdConfig.setAdListener", adsListener);
        synchronized (AdConfig.class) {
            listener = adsListener;
        }
    }

    public static void loadAds(String param, DesktopActivity activity) {
        Plugin.record("a.a.AdConfig.loadAds", param, activity);
        load(param, false);
    }

    public static void loadAds(DesktopActivity activity) {
        Plugin.record("a.a.AdConfig.loadAds", activity);
        load(TIME_ADS, false);
    }

    public static void loadAndShowAds(String param, DesktopActivity activity) {
        Plugin.record("a.a.AdConfig.loadAndShowAds", param, activity);
        load(param, true);
    }

    public static void showAds(String param, DesktopActivity activity) {
        Plugin.record("a.a.AdConfig.showAds", param, activity);
        show(param);
    }

    public static void showAds(DesktopActivity activity) {
        Plugin.record("a.a.AdConfig.showAds", activity);
        show(TIME_ADS);
    }

    private static void load(String param, boolean thenShow) {
        synchronized (AdConfig.class) {
            if (placements.get(param) == State.LOADED) {
                if (thenShow) show(param);
                return;
            }
            if (thenShow) showOnLoad.put(param, true);
            if (placements.containsKey(param)) return; // loading or showing already
            placements.put(param, State.LOADING);
        }
        Plugin.later(() -> {
            AdsListener heard;
            boolean show;
            synchronized (AdConfig.class) {
                placements.put(param, State.LOADED);
                show = showOnLoad.remove(param) != null;
                heard = listener;
            }
            if (heard != null) heard.onLoaded(param);
            if (show) show(param);
        });
    }

    private static void show(String param) {
        AdsListener heard;
        boolean loaded;
        synchronized (AdConfig.class) {
            loaded = placements.get(param) == State.LOADED;
            if (loaded) placements.put(param, State.SHOWING);
            heard = listener;
        }
        if (!loaded) {
            if (heard != null) Plugin.later(() -> heard.onError(param, "no ad loaded for " + param));
            return;
        }
        Plugin.later(() -> {
            AdsListener now;
            synchronized (AdConfig.class) {
                placements.remove(param);
                now = listener;
            }
            if (now != null) now.onDismissed(param);
        });
    }

    public static void onBackPress(DesktopActivity activity) {
        Plugin.record("a.a.AdConfig.onBackPress", activity);
    }

    public static void loadExitAds(DesktopActivity activity) {
        Plugin.record("a.a.AdConfig.loadExitAds", activity);
        Plugin.later(() -> {
            synchronized (AdConfig.class) {
                exitAdLoaded = true;
            }
        });
    }

    public static void showExitAds(DesktopActivity activity) {
        Plugin.record("a.a.AdConfig.showExitAds", activity);
        synchronized (AdConfig.class) {
            exitAdLoaded = false;
        }
    }

    public static boolean isExitAdLoaded() {
        Plugin.record("a.a.AdConfig.isExitAdLoaded");
        synchronized (AdConfig.class) {
            return exitAdLoaded;
        }
    }

    /**
     * The catalogue file the game was started with, with "${assets}" standing for the address of
     * the game's asset folder (where the other games' pictures are); null when there is none.
     */
    public static String getMoreApp(DesktopActivity activity) {
        Plugin.record("a.a.AdConfig.getMoreApp", activity);
        String file = System.getProperty("emberfrost.plugin.catalogue");
        if (file == null) return null;
        try {
            String text = new String(Files.readAllBytes(Paths.get(file)), StandardCharsets.UTF_8);
            return text.replace("${assets}", System.getProperty("emberfrost.plugin.assets", ""));
        } catch (IOException e) {
            return null;
        }
    }

    public static String getRatingDialog(DesktopActivity activity) {
        Plugin.record("a.a.AdConfig.getRatingDialog", activity);
        return "{\"title\":\"Enjoying the game?\",\"message\":\"Tell us with a rating.\"}";
    }

    public static void setDefaultAds(DesktopActivity activity, String param, String type, String idads, int first,
                                     int next, int freAds, int freBottomAds, int back, int color) {
        Plugin.record("a.a.AdConfig.setDefaultAds", activity, param, type, idads, first, next, freAds, freBottomAds,
                      back, color);
    }

    public static void setDefaultAds(DesktopActivity activity, String type, String idads, int first, int next,
                                     int freAds, int freBottomAds, int back, int color) {
        Plugin.record("a.a.AdConfig.setDefaultAds", activity, type, idads, first, next, freAds, freBottomAds, back,
                      color);
    }

    public static void showBanner(DesktopActivity activity, int position) {
        Plugin.record("a.a.AdConfig.showBanner", activity, position);
    }

    public static void hideBanner(DesktopActivity activity) {
        Plugin.record("a.a.AdConfig.hideBanner", activity);
    }
}
