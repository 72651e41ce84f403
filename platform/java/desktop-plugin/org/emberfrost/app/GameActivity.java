package org.emberfrost.app;

import org.emberfrost.desktop.DesktopActivity;

/** The player class on the desktop: where the game reads the current activity from. */
public final class GameActivity {
    private GameActivity() {}

    public static Object currentActivity = new DesktopActivity(1);
}
