package tinycrew.e2e;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.concurrent.atomic.AtomicInteger;
import org.tinycrew.app.AppActivity;
import org.tinycrew.app.FeedbackActivity;

// The whole game started by the desktop Java host through the device library, headless, with a
// script. The host answers the game the way a device's host does, from its UI thread and from
// another thread: initGameViaNative (UI thread) on the first hideAd, myCppFunction (another
// thread) on the first loadAdmob, AvailAd (another thread) on isAvailAd; the host's own
// "closeApp" handling calls endGame on its UI thread. The script checks what the game did;
// this checks what the host received, and natives before the game exists and after it ended.
//
//   EndToEnd <libtinycrew.so> <settings file> <the game's options...>
public class EndToEnd {
    static final List<String> failures = new ArrayList<>();
    static final List<String> calls = Collections.synchronizedList(new ArrayList<>());

    static void check(String what, boolean ok) {
        if (!ok) failures.add(what);
    }

    static Map<String, String> readSettings(String file) throws IOException {
        Map<String, String> out = new HashMap<>();
        for (String line : Files.readAllLines(Paths.get(file), StandardCharsets.UTF_8)) {
            String t = line.trim();
            int eq = t.indexOf('=');
            if (t.startsWith("#") || eq < 0) continue;
            out.put(t.substring(0, eq).trim(), t.substring(eq + 1).trim());
        }
        return out;
    }

    static void await(Future<?> f) {
        try {
            f.get();
        } catch (Exception e) {
            throw new RuntimeException(e);
        }
    }

    public static void main(String[] args) throws IOException {
        System.load(args[0]);
        Map<String, String> s = readSettings(args[1]);
        String[] game = Arrays.copyOfRange(args, 2, args.length);

        // Before the game exists: dropped, nothing breaks.
        AppActivity.initGameViaNative();
        AppActivity.myCppFunction();
        FeedbackActivity.endGame();

        ExecutorService other = Executors.newSingleThreadExecutor();
        AtomicInteger secondStart = new AtomicInteger(-1);
        AppActivity.setListener((method, a) -> {
            calls.add(method + (a.length > 0 ? " " + String.join(" ", a) : ""));
            long seen = count(method);
            if (method.equals("hideAd") && seen == 1) {
                check("host calls come on the game's thread", !AppActivity.onUiThread());
                AppActivity.runOnUiThreadAndWait(AppActivity::initGameViaNative);
            } else if (method.equals("loadAdmob") && seen == 1) {
                await(other.submit(AppActivity::myCppFunction));
            } else if (method.equals("isAvailAd")) {
                await(other.submit(AppActivity::AvailAd));
                // A second start while the game runs is refused at once.
                await(other.submit(() -> secondStart.set(AppActivity.startGame(game))));
            }
        });
        int rc = AppActivity.run(game);
        other.shutdown();

        // After the game ended: dropped, nothing breaks.
        AppActivity.initGameViaNative();
        AppActivity.myCppFunction();
        AppActivity.AvailAd();
        FeedbackActivity.endGame();

        check("the script held and the game ended on endGame (exit code " + rc + ")", rc == 0);
        String loadApp = "loadApp " + String.join(" ", s.get("admob_app_id"),
                s.get("admob_unit_banner"), s.get("admob_unit_interstitial"),
                s.get("admob_unit_rewarded"), s.get("partner_app_id"),
                s.get("partner_app_signature"));
        check("loadApp once, with the six settings in order: " + calls,
                count("loadApp") == 1 && calls.contains(loadApp));
        check("the store page link reached the host: " + calls,
                calls.contains("showMoreApps " + s.get("link_publisher_page")));
        check("leaving asked the host to close: " + calls,
                calls.contains("setValueForCheckScreen closeApp"));
        check("a second start while the game runs is refused (" + secondStart + ")",
                secondStart.get() == 1);

        for (String f : failures) System.out.println("FAILED: " + f);
        System.out.println(failures.isEmpty() ? "end to end: all held" : "end to end: failed");
        System.exit(failures.isEmpty() ? 0 : 1);
    }

    static long count(String method) {
        synchronized (calls) {
            return calls.stream().filter(c -> c.equals(method) || c.startsWith(method + " ")).count();
        }
    }
}
