package org.tinycrew.app;

import java.util.concurrent.BlockingQueue;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.TimeUnit;

// The game's host on a desktop, in Java: the same contract as the activity on a device. It loads
// the game's library, runs the game on a thread of its own (as SDL's activity does on a device)
// and keeps the thread that started it as its UI thread, where it does what an activity does on
// its UI thread. The static methods below are what the game calls; each prints what it received.
// The natives are the game's.
//
//   java -Dtinycrew.library=<path>/libtinycrew.so -cp tinycrew_host.jar \
//        org.tinycrew.app.AppActivity [the game's options]
public class AppActivity {
    // Told of every call the game makes, on the game's thread, after the host has handled it
    // (tests answer the game through it).
    public interface Listener {
        void hostCall(String method, String... args);
    }

    private static volatile Listener listener;
    private static final BlockingQueue<Runnable> uiQueue = new LinkedBlockingQueue<>();
    private static volatile Thread uiThread;

    public static void setListener(Listener l) {
        listener = l;
    }

    // ---- what the game calls ----

    public static void hideAd() {
        received("hideAd");
    }

    public static void showAd() {
        received("showAd");
    }

    public static void loadAdmob() {
        received("loadAdmob");
    }

    // There are no ads on a desktop: the host answers that none is ready.
    public static void isAvailAd() {
        runOnUiThreadAndWait(AppActivity::NotAvailAd);
        received("isAvailAd");
    }

    public static void showMoreApps(String link) {
        received("showMoreApps", link);
    }

    // "closeApp" and "closeApp1" end the program: the host tells the game to end, as a device's
    // activity does when it finishes, and the program exits once the game has ended.
    public static void setValueForCheckScreen(String value) {
        if (value.equals("closeApp") || value.equals("closeApp1")) {
            runOnUiThreadAndWait(FeedbackActivity::endGame);
        }
        received("setValueForCheckScreen", value);
    }

    public static void loadApp(String appId, String unit1, String unit2, String unit3,
            String partnerId, String partnerSignature) {
        received("loadApp", appId, unit1, unit2, unit3, partnerId, partnerSignature);
    }

    // ---- the game's natives ----

    public static native void myCppFunction();
    public static native void myInternetMessage();
    public static native void AvailAd();
    public static native void NotAvailAd();
    public static native void ShowBannerAd();
    public static native void HideBannerAd();
    public static native void initGameViaNative();
    // Runs the game with its command line; returns its exit code when it ends.
    public static native int startGame(String[] args);

    // ---- running ----

    public static void main(String[] args) {
        loadLibrary();
        System.exit(run(args));
    }

    // The library named by the property tinycrew.library, else libtinycrew from the library path.
    public static void loadLibrary() {
        String path = System.getProperty("tinycrew.library");
        if (path != null && !path.isEmpty()) {
            System.load(path);
        } else {
            System.loadLibrary("tinycrew");
        }
    }

    // Runs the game on its own thread; the calling thread serves as the UI thread until the game
    // has ended. The game's exit code.
    public static int run(String[] args) {
        uiThread = Thread.currentThread();
        int[] exitCode = {1};
        Thread game = new Thread(() -> exitCode[0] = startGame(args), "game");
        // Ended from outside (Ctrl-C, SIGTERM), the VM exits: the game ends first, as it does
        // when the window closes, instead of being cut off in the middle of a step (it gets a
        // few seconds to close its window and audio; a software GL driver can be that slow).
        Thread endFirst = new Thread(() -> {
            FeedbackActivity.endGame();
            try {
                game.join(5000);
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
        });
        Runtime.getRuntime().addShutdownHook(endFirst);
        game.start();
        while (game.isAlive()) {
            try {
                Runnable r = uiQueue.poll(20, TimeUnit.MILLISECONDS);
                if (r != null) r.run();
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
                break;
            }
        }
        try {
            game.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        uiThread = null;
        try {
            Runtime.getRuntime().removeShutdownHook(endFirst);
        } catch (IllegalStateException e) {
            // The VM is shutting down already; the hook has run or runs now.
        }
        return exitCode[0];
    }

    // Runs `r` on the UI thread and returns when it is done (at once when called on it, or when
    // no UI thread serves).
    public static void runOnUiThreadAndWait(Runnable r) {
        if (uiThread == null || Thread.currentThread() == uiThread) {
            r.run();
            return;
        }
        CompletableFuture<Void> done = new CompletableFuture<>();
        uiQueue.add(() -> {
            try {
                r.run();
                done.complete(null);
            } catch (RuntimeException e) {
                done.completeExceptionally(e);
            }
        });
        try {
            done.get();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        } catch (ExecutionException e) {
            throw new RuntimeException(e.getCause());
        }
    }

    public static boolean onUiThread() {
        return Thread.currentThread() == uiThread;
    }

    private static void received(String method, String... args) {
        StringBuilder line = new StringBuilder("host: ").append(method);
        for (String a : args) line.append(' ').append(a);
        System.out.println(line);
        Listener l = listener;
        if (l != null) l.hostCall(method, args);
    }
}
