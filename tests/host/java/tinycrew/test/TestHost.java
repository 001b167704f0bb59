package tinycrew.test;

import java.util.ArrayList;
import java.util.List;

// Stands in for the host activity: records every call the game makes, and declares the natives
// the game registers on it.
public class TestHost {
    public static final List<String> calls = new ArrayList<>();

    public static void hideAd() { calls.add("hideAd"); }
    public static void showAd() { calls.add("showAd"); }
    public static void loadAdmob() { calls.add("loadAdmob"); }
    public static void isAvailAd() { calls.add("isAvailAd"); }
    public static void showMoreApps(String link) { calls.add("showMoreApps " + link); }
    public static void setValueForCheckScreen(String v) { calls.add("setValueForCheckScreen " + v); }
    public static void loadApp(String a, String b, String c, String d, String e, String f) {
        calls.add("loadApp " + a + " " + b + " " + c + " " + d + " " + e + " " + f);
    }

    public static native void myCppFunction();
    public static native void myInternetMessage();
    public static native void AvailAd();
    public static native void NotAvailAd();
    public static native void ShowBannerAd();
    public static native void HideBannerAd();
    public static native void initGameViaNative();
}
