package tinycrew.test;

// Stands in for the host's feedback screen, which may end the game.
public class TestFeedback {
    public static native void endGame();
}
