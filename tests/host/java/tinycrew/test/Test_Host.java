package tinycrew.test;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

// Stands in for the host activity: records every call the game makes, and declares the natives
// the game exports for it. Its name and its nested feedback class are spelled so that the
// natives' exported names need the naming rule's escapes ("_1" for "_", "_00024" for "$"). It lacks "showAd" on purpose, its "isAvailAd" throws, and some
// natives are declared the way other hosts declare them: with arguments, or not static.
public class Test_Host {
    public static final List<String> calls = Collections.synchronizedList(new ArrayList<>());

    public static void hideAd() { calls.add("hideAd"); }
    public static void loadAdmob() { calls.add("loadAdmob"); }
    public static void isAvailAd() {
        calls.add("isAvailAd");
        throw new IllegalStateException("the host's own trouble");
    }
    public static void showMoreApps(String link) { calls.add("showMoreApps " + link); }
    public static void setValueForCheckScreen(String v) { calls.add("setValueForCheckScreen " + v); }
    public static void loadApp(String a, String b, String c, String d, String e, String f) {
        calls.add("loadApp " + a + " " + b + " " + c + " " + d + " " + e + " " + f);
    }

    public static native void myCppFunction();
    public static native void myInternetMessage(String reason);
    public static native void AvailAd(int placement);
    public native void NotAvailAd();
    public static native void ShowBannerAd();
    public static native void HideBannerAd();
    public static native void initGameViaNative();

    // Stands in for the host's feedback screen, which may end the game.
    public static class Feedback {
        public static native void endGame();
    }

    static long count(String call) {
        synchronized (calls) {
            return calls.stream().filter(c -> c.startsWith(call)).count();
        }
    }
}
