package org.tinycrew.app;

// The host's feedback screen, reduced to what the game knows of it: its native ends the game.
public class FeedbackActivity {
    public static native void endGame();
}
