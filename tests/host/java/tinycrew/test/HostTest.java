package tinycrew.test;

import java.util.Arrays;
import java.util.List;

// Loads a device library built with the test's settings into a real VM, calls every host native
// and checks its effect, checks that each game-to-host call arrives with the right method and
// arguments, and feeds it bad input: natives before the game exists, after it ended, while it
// ends and from two threads at once, a host method that is missing or throws, a host class
// that is missing. Prints "N passed, M failed" and exits 1 on any failure.
public class HostTest {
    static int passed = 0, failed = 0;

    static void check(String what, boolean ok) {
        if (ok) {
            passed++;
        } else {
            failed++;
            System.out.println("FAILED: " + what);
        }
    }

    static void checkEquals(String what, Object expected, Object actual) {
        boolean ok = expected == null ? actual == null : expected.equals(actual);
        if (!ok) what += ": expected <" + expected + "> but was <" + actual + ">";
        check(what, ok);
    }

    static void everyNative() {
        Test_Host.myCppFunction();
        Test_Host.myInternetMessage("offline");
        Test_Host.AvailAd(1);
        new Test_Host().NotAvailAd();
        Test_Host.ShowBannerAd();
        Test_Host.HideBannerAd();
        Test_Host.initGameViaNative();
        Test_Host.Feedback.endGame();
    }

    static void join(Thread... threads) {
        for (Thread t : threads) {
            try { t.join(); } catch (InterruptedException e) { throw new RuntimeException(e); }
        }
    }

    public static void main(String[] args) {
        System.load(args[0]);

        // Before the game exists: the flags are set, work for the game is dropped.
        everyNative();
        Test_Host.AvailAd(2);
        check("AvailAd before the game exists sets isAvail", Probe.isAvail());
        Probe.boot();
        Probe.step();
        check("natives before the game exists leave no work for it",
                !Probe.storeHas("V4VC_PlayVideo1") && Test_Host.calls.isEmpty()
                        && Probe.messageBoxes() == 0 && !Probe.hasEnded());

        Test_Host.AvailAd(3);
        check("AvailAd sets isAvail", Probe.isAvail());
        new Test_Host().NotAvailAd();
        check("NotAvailAd (declared as an instance method) clears isAvail", !Probe.isAvail());
        Test_Host.HideBannerAd();
        check("HideBannerAd sets IsBannerShow", Probe.isBannerShow());
        Test_Host.ShowBannerAd();
        check("ShowBannerAd clears IsBannerShow", !Probe.isBannerShow());

        Test_Host.myCppFunction();
        Probe.step();
        check("myCppFunction stores V4VC_PlayVideo1", Probe.storeBool("V4VC_PlayVideo1"));
        check("myCppFunction stores V4VC_VideoAdd", Probe.storeBool("V4VC_VideoAdd"));

        Test_Host.myInternetMessage("declared with an argument");
        Probe.step();
        checkEquals("myInternetMessage shows its box", "No Ad to show|", Probe.lastMessageBox());

        Test_Host.initGameViaNative();
        Probe.step();
        checkEquals("initGameViaNative passes the six settings in order",
                Arrays.asList("loadApp test-app-id test-unit-1 test-unit-2 test-unit-3 "
                        + "0123456789abcdef01234567 0123456789abcdef0123456789abcdef01234567"),
                Test_Host.calls);
        Test_Host.calls.clear();

        // Two host threads at once, while the game steps: every call lands, once.
        Runnable burst = () -> {
            for (int i = 0; i < 500; ++i) {
                Test_Host.initGameViaNative();
                Test_Host.AvailAd(i);
                Test_Host.myCppFunction();
            }
        };
        Thread a = new Thread(burst), b = new Thread(burst);
        a.start();
        b.start();
        while (a.isAlive() || b.isAlive()) Probe.step();
        join(a, b);
        Probe.step();
        checkEquals("natives from two threads at once all land", 1000L, Test_Host.count("loadApp"));
        check("AvailAd from other threads", Probe.isAvail());
        Test_Host.calls.clear();

        // A method the host lacks ("showAd") and one that throws ("isAvailAd") skip only themselves.
        Probe.callHost();
        List<String> expected = Arrays.asList("hideAd", "loadAdmob", "isAvailAd",
                "showMoreApps https://example.org/more?x=1&y=\u00e9", "setValueForCheckScreen closeApp");
        checkEquals("game-to-host calls arrive in order with their arguments", expected, Test_Host.calls);

        checkEquals("a missing host class is not logged", "", Probe.callMissingClass(false));
        checkEquals("a missing host class is logged when verbose",
                "tinycrew: host class tinycrew/test/NoSuchHost not found; host calls do nothing\n",
                Probe.callMissingClass(true));

        check("the game runs before endGame", !Probe.hasEnded());
        Test_Host.Feedback.endGame();
        Probe.step();
        check("endGame ends the main loop", Probe.hasEnded());
        Probe.shutdown();

        // Natives while the game goes and comes back, and after it ended: nothing breaks.
        Thread hammer = new Thread(() -> {
            for (int i = 0; i < 20000; ++i) everyNative();
        });
        hammer.start();
        for (int i = 0; i < 20; ++i) {
            Probe.boot();
            Probe.step();
            Probe.shutdown();
        }
        join(hammer);
        everyNative();
        check("natives while the game ends and after it ended break nothing", true);

        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }
}
