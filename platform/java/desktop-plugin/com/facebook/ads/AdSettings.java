package com.facebook.ads;

import org.emberfrost.desktop.Plugin;

/** The ad network's settings, as far as the game calls them: recorded only. */
public final class AdSettings {
    private AdSettings() {}

    public static void addTestDevice(String device) {
        Plugin.record("com.facebook.ads.AdSettings.addTestDevice", device);
    }
}
