package org.tinycrew.app;

import android.content.Context;
import android.content.res.AssetManager;
import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

// Copies the APK's "content" assets (the game's content folder) into the app's files, where the game reads
// them as plain files. Done again only when the app's version changes: a marker file names the
// version whose content is in place, and is written last, so an interrupted copy is redone.
final class ContentUnpacker {
    private ContentUnpacker() {}

    static String unpack(Context context) throws IOException {
        File dir = new File(context.getFilesDir(), "content");
        File marker = new File(dir, ".unpacked");
        String version = version(context);
        if (marker.exists() && version.equals(read(marker))) return dir.getAbsolutePath();
        copyTree(context.getAssets(), "content", dir);
        try (OutputStream out = new FileOutputStream(marker)) {
            out.write(version.getBytes("UTF-8"));
        }
        return dir.getAbsolutePath();
    }

    private static String version(Context context) throws IOException {
        try {
            return String.valueOf(context.getPackageManager()
                    .getPackageInfo(context.getPackageName(), 0).lastUpdateTime);
        } catch (android.content.pm.PackageManager.NameNotFoundException e) {
            throw new IOException(e);
        }
    }

    // A path with no entries below it is a file.
    private static void copyTree(AssetManager assets, String path, File target) throws IOException {
        String[] children = assets.list(path);
        if (children == null || children.length == 0) {
            copyFile(assets, path, target);
            return;
        }
        if (!target.isDirectory() && !target.mkdirs()) throw new IOException("cannot make " + target);
        for (String child : children) {
            copyTree(assets, path + "/" + child, new File(target, child));
        }
    }

    private static void copyFile(AssetManager assets, String path, File target) throws IOException {
        byte[] buffer = new byte[64 * 1024];
        try (InputStream in = assets.open(path); OutputStream out = new FileOutputStream(target)) {
            for (int n; (n = in.read(buffer)) > 0; ) out.write(buffer, 0, n);
        }
    }

    private static String read(File file) throws IOException {
        byte[] bytes = new byte[(int) file.length()];
        try (InputStream in = new FileInputStream(file)) {
            int n = 0;
            for (int r; n < bytes.length && (r = in.read(bytes, n, bytes.length - n)) > 0; ) n += r;
            return new String(bytes, 0, n, "UTF-8");
        }
    }
}
