package org.emberfrost.desktop;

/**
 * The desktop's current activity: its application id is the one the game was started with. The
 * first is number 1; a phone may make its activity anew, and so may a test (Plugin).
 */
public final class DesktopActivity {
    final int number;

    public DesktopActivity(int number) {
        this.number = number;
    }

    public String getPackageName() {
        return System.getProperty("emberfrost.application_id");
    }
}
