// The application object the platform drives: launch once, then background and foreground any
// number of times. The platform layer owns the loop; the game derives its application from this.
#pragma once

namespace tc {

// What a drawing surface is asked to have.
struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8;
    int depth = 24, stencil = 8;
    int multisampleSamples = 0;
};

class Application {
public:
    Application();
    virtual ~Application();

    // The live application; null when none exists.
    static Application* get();

    // Before the view is made: the surface the game wants.
    virtual void initSurfaceAttributes() {}
    // Launch; false aborts the start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    void setSurfaceAttributes(const SurfaceAttributes& a) { surface_ = a; }
    const SurfaceAttributes& surfaceAttributes() const { return surface_; }

private:
    SurfaceAttributes surface_;
};

}  // namespace tc
