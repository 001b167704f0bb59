package tinycrew.test;

// Test-only natives of the JNI test library.
public class Probe {
    public static native void boot();
    public static native void step();
    public static native void callHost();
    public static native String callMissingClass(boolean verbose);
    public static native boolean storeBool(String key);
    public static native boolean storeHas(String key);
    public static native boolean isAvail();
    public static native boolean isBannerShow();
    public static native String lastMessageBox();
    public static native int messageBoxes();
    public static native boolean hasEnded();
    public static native void shutdown();
}
