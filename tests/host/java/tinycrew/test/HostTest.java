package tinycrew.test;

import java.util.Arrays;
import java.util.List;

// Loads the game's JNI library into a real VM, calls every host native and checks its effect,
// and checks that each game-to-host call arrives with the right method and arguments.
// Prints "N passed, M failed" and exits 1 on any failure.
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

    public static void main(String[] args) {
        System.load(args[0]);
        Probe.boot();

        TestHost.AvailAd();
        check("AvailAd sets isAvail", Probe.isAvail());
        TestHost.NotAvailAd();
        check("NotAvailAd clears isAvail", !Probe.isAvail());
        TestHost.HideBannerAd();
        check("HideBannerAd sets IsBannerShow", Probe.isBannerShow());
        TestHost.ShowBannerAd();
        check("ShowBannerAd clears IsBannerShow", !Probe.isBannerShow());

        check("no video key before the native", !Probe.storeHas("V4VC_PlayVideo1"));
        TestHost.myCppFunction();
        Probe.step();
        check("myCppFunction stores V4VC_PlayVideo1", Probe.storeBool("V4VC_PlayVideo1"));
        check("myCppFunction stores V4VC_VideoAdd", Probe.storeBool("V4VC_VideoAdd"));

        TestHost.myInternetMessage();
        Probe.step();
        checkEquals("myInternetMessage shows its box", "No Ad to show|", Probe.lastMessageBox());

        TestHost.initGameViaNative();
        Probe.step();
        checkEquals("initGameViaNative passes the six settings in order",
                Arrays.asList("loadApp test-app-id test-unit-1 test-unit-2 test-unit-3 "
                        + "0123456789abcdef01234567 0123456789abcdef0123456789abcdef01234567"),
                TestHost.calls);
        TestHost.calls.clear();

        // A native called from another thread of the host still lands on the game's thread.
        Thread other = new Thread(TestHost::AvailAd);
        other.start();
        try { other.join(); } catch (InterruptedException e) { throw new RuntimeException(e); }
        check("AvailAd from another thread", Probe.isAvail());

        Probe.callHost();
        List<String> expected = Arrays.asList("hideAd", "showAd", "loadAdmob", "isAvailAd",
                "showMoreApps https://example.org/more?x=1&y=\u00e9", "setValueForCheckScreen closeApp");
        checkEquals("game-to-host calls arrive in order with their arguments", expected, TestHost.calls);

        Probe.callMissing();
        check("calls to a missing host class are quiet no-ops", true);
        checkEquals("a missing host class is not logged", "", Probe.registerMissing(false));
        checkEquals("a missing host class is logged when verbose",
                "tinycrew: host class tinycrew/test/NoSuchHost not found; its natives are not "
                        + "registered\n",
                Probe.registerMissing(true));

        check("the game runs before endGame", !Probe.hasEnded());
        TestFeedback.endGame();
        Probe.step();
        check("endGame ends the main loop", Probe.hasEnded());

        Probe.shutdown();
        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }
}
