package org.tinycrew.app;

import android.content.Intent;
import android.net.Uri;
import android.os.Bundle;
import android.system.ErrnoException;
import android.system.Os;
import android.util.DisplayMetrics;
import android.util.Log;
import java.io.IOException;
import org.libsdl.app.SDLActivity;

// The game's activity on a device. SDL's activity owns the window, the input and the game
// thread, and starts the device library's SDL_main there; this class adds the host contract:
// the static methods the game calls and the natives the game exports for it. This project has no
// ad network: the ad calls are logged and no ad is ever ready. Store pages open in the store or
// the browser; "closeApp" and "closeApp1" finish the activity, which ends the game.
public class AppActivity extends SDLActivity {
    private static final String TAG = "TinyCrew";
    private static volatile AppActivity current;

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        current = this;
        try {
            // The game reads its content from files; the APK's assets are unpacked once per version.
            String dir = ContentUnpacker.unpack(this);
            Os.setenv("TINYCREW_CONTENT_DIR", dir, true);
        } catch (IOException | ErrnoException e) {
            Log.e(TAG, "cannot unpack the game's content", e);
        }
        super.onCreate(savedInstanceState);
    }

    @Override
    protected void onDestroy() {
        super.onDestroy();
        if (current == this) current = null;
    }

    // libc++ first, then SDL, then the game (the last one is the library SDL_main is taken from).
    @Override
    protected String[] getLibraries() {
        return new String[] {"c++_shared", "SDL2", "tinycrew"};
    }

    // The game's command line: the whole screen, in landscape, and its store in the app's files.
    @Override
    protected String[] getArguments() {
        DisplayMetrics m = new DisplayMetrics();
        getWindowManager().getDefaultDisplay().getRealMetrics(m);
        int w = Math.max(m.widthPixels, m.heightPixels);
        int h = Math.min(m.widthPixels, m.heightPixels);
        return new String[] {"--fullscreen", "--size", w + "x" + h,
                "--data-dir", getFilesDir().getAbsolutePath()};
    }

    // ---- what the game calls (on the game thread) ----

    public static void hideAd() {
        Log.d(TAG, "hideAd");
    }

    public static void showAd() {
        Log.d(TAG, "showAd");
    }

    public static void loadAdmob() {
        Log.d(TAG, "loadAdmob");
    }

    public static void isAvailAd() {
        Log.d(TAG, "isAvailAd");
        NotAvailAd();
    }

    public static void showMoreApps(String link) {
        Log.d(TAG, "showMoreApps " + link);
        AppActivity a = current;
        if (a == null) return;
        a.runOnUiThread(() -> {
            try {
                a.startActivity(new Intent(Intent.ACTION_VIEW, Uri.parse(link)));
            } catch (RuntimeException e) {
                Log.w(TAG, "nothing can open " + link, e);
            }
        });
    }

    public static void setValueForCheckScreen(String value) {
        Log.d(TAG, "setValueForCheckScreen " + value);
        AppActivity a = current;
        if (a != null && (value.equals("closeApp") || value.equals("closeApp1"))) {
            a.runOnUiThread(a::finish);
        }
    }

    public static void loadApp(String appId, String unit1, String unit2, String unit3,
            String partnerId, String partnerSignature) {
        Log.d(TAG, "loadApp " + appId + " " + unit1 + " " + unit2 + " " + unit3 + " "
                + partnerId + " " + partnerSignature);
    }

    // ---- the game's natives ----

    public static native void myCppFunction();
    public static native void myInternetMessage();
    public static native void AvailAd();
    public static native void NotAvailAd();
    public static native void ShowBannerAd();
    public static native void HideBannerAd();
    public static native void initGameViaNative();
}
