package org.tinycrew.app;

// The host's feedback screen: the one place besides the activity that may end the game.
public class FeedbackActivity {
    public static native void endGame();
}
