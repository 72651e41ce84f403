package org.emberfrost.desktop;

/** The desktop's current activity: its application id is the one the game was started with. */
public final class DesktopActivity {
    public String getPackageName() {
        return System.getProperty("emberfrost.application_id");
    }
}
