// The SDL renderer against the engine: a fixed scene drawn in software matches its golden
// picture, the pixels each sprite covers agree with the engine's bounding box, batching merges
// alike triangles, copies draw what triangles draw, labels render once per text, and pictures
// are released with their sprites.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "PlatformTestSupport.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlTextureLoader.h"

namespace tc::test {
namespace {

constexpr int kW = 320, kH = 240;

// A director drawing in software into a surface, with a content folder of made-up pictures.
class SoftwareStage {
public:
    SoftwareStage() {
        writePicture(dir.file("red.png"), 64, 48, {220, 60, 50, 255});
        writePicture(dir.file("green.png"), 40, 40, {70, 190, 80, 255});
        writePicture(dir.file("blue.png"), 60, 60, {60, 110, 220, 255});
        writePicture(dir.file("spark.png"), 8, 8, {255, 255, 255, 255});
        FileUtils::setSearchPaths({dir.path()});
        Random::setSeed(7);
        backend = sdl::makeOffscreenBackend(Size(kW, kH));
        director = backend->makeDirector(Size(kW, kH));
        backend->openView(*director, SurfaceAttributes());
        renderer = backend->renderer();
        target = backend->target();
    }
    ~SoftwareStage() {
        director.reset();
        backend.reset();
    }
    void draw() { director->drawFrame(); }

    TempDir dir;
    std::unique_ptr<sdl::SdlBackend> backend;
    sdl::SdlRenderer* renderer = nullptr;
    SDL_Surface* target = nullptr;
    std::unique_ptr<Director> director;
};

ParticleConfig burstConfig() {
    ParticleConfig c;
    c.valid = true;
    c.maxParticles = 40;
    c.duration = 0.1f;
    c.emissionRate = 400;
    c.life = 1;
    c.lifeVar = 0.2f;
    c.angle = 90;
    c.angleVar = 180;
    c.speed = 60;
    c.speedVar = 20;
    c.startSize = 8;
    c.endSize = 3;
    c.startColor = {1, 0.8f, 0.2f, 1};
    c.endColor = {1, 0.3f, 0, 0.3f};
    c.blendSource = 770;
    c.blendDestination = 1;  // additive
    return c;
}

struct FixedScene {
    Sprite *rotated, *stretched, *holder, *nested;
};

FixedScene buildFixedScene(Director& d) {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create({40, 60, 90, 255}), -10);
    FixedScene f;
    f.rotated = Sprite::create("red.png");
    f.rotated->setPosition(80, 170);
    f.rotated->setRotation(30);
    f.rotated->setScale(1.2f);
    scene->addChild(f.rotated);
    f.stretched = Sprite::create("green.png");
    f.stretched->setPosition(230, 175);
    f.stretched->setScale(1.5f, 0.7f);
    f.stretched->setOpacity(160);
    f.stretched->setFlippedX(true);
    scene->addChild(f.stretched);
    f.holder = Sprite::create("blue.png");
    f.holder->setPosition(90, 70);
    f.holder->setRotation(-20);
    scene->addChild(f.holder);
    f.nested = Sprite::create("red.png");
    f.nested->setPosition(60, 60);
    f.nested->setScale(0.5f);
    f.nested->setRotation(45);
    f.nested->setOpacity(200);
    f.holder->addChild(f.nested);
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("green.png"));
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(40);
    bar->setPosition(230, 95);
    bar->setScale(2);
    scene->addChild(bar);
    Label* label = Label::createWithTTF("Tiny 40%", testFontPath(), 18);
    label->setPosition(160, 22);
    label->setTextColor({255, 240, 200, 255});
    scene->addChild(label);
    ParticleSystem* burst =
        ParticleSystem::createWithConfig(burstConfig(), d.textureCache().get("spark.png"));
    burst->seed(7);
    burst->setPosition(170, 140);
    scene->addChild(burst, 5);
    d.runWithScene(scene);
    for (int i = 0; i < 20; ++i) d.step();
    return f;
}

TEST(SdlRenderer, FixedSceneMatchesGoldenPicture) {
    SoftwareStage stage;
    buildFixedScene(*stage.director);
    stage.draw();
    std::string golden = std::string(TINYCREW_PLATFORM_TEST_DATA) + "/render_scene.png";
    if (std::getenv("TINYCREW_UPDATE_GOLDEN")) IMG_SavePNG(stage.target, golden.c_str());
    sdl::SurfacePtr expected(IMG_Load(golden.c_str()));
    ASSERT_TRUE(expected) << "no golden picture; run with TINYCREW_UPDATE_GOLDEN=1 to make "
                          << golden;
    PictureDiff diff = comparePictures(stage.target, expected.get(), 8);
    if (diff.pixelsOver != 0) {
        std::string actual = std::string(TINYCREW_PLATFORM_TEST_OUT) + "/render_scene.actual.png";
        IMG_SavePNG(stage.target, actual.c_str());
        ADD_FAILURE() << "drawn picture written to " << actual;
    }
    EXPECT_EQ(diff.pixelsOver, 0) << "largest channel difference " << diff.maxDelta;
}

// The box of the pixels that differ from the background colour, in engine points.
Rect coveredBox(SDL_Surface* s, SDL_Color background) {
    int minX = kW, minY = kH, maxX = -1, maxY = -1;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            if (p[0] == background.r && p[1] == background.g && p[2] == background.b) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    if (maxX < 0) return {};
    return {static_cast<float>(minX), static_cast<float>(kH - 1 - maxY),
            static_cast<float>(maxX - minX + 1), static_cast<float>(maxY - minY + 1)};
}

TEST(SdlRenderer, DrawnPixelsFillTheEnginesBoundingBox) {
    SoftwareStage stage;
    FixedScene f = buildFixedScene(*stage.director);
    for (Sprite* s : {f.rotated, f.stretched, f.holder, f.nested}) {
        SCOPED_TRACE(s->getFileName());
        // Only this sprite shows (its ancestors' pictures are hidden by opacity 0).
        std::vector<std::pair<Node*, uint8_t>> saved;
        auto mute = [&saved](Node* n) {
            saved.push_back({n, n->getOpacity()});
            n->setOpacity(0);
            // Particles are hidden instead (nothing else of theirs is drawn).
            if (n->className() == "ParticleSystem") n->setVisible(false);
        };
        for (Node* n : stage.director->getRunningScene()->getChildren()) {
            mute(n);
            for (Node* c : n->getChildren()) mute(c);
        }
        s->setOpacity(255);
        stage.director->drawFrame();
        // The content rectangle through the node's whole transform; for a child of the scene
        // that is exactly the engine's bounding box.
        Size cs = s->getContentSize();
        Rect engine = s->nodeToWorldTransform().applyToRect(Rect({0, 0}, cs));
        if (s->getParent() == stage.director->getRunningScene()) {
            Rect box = s->getBoundingBox();
            EXPECT_NEAR(box.minX(), engine.minX(), 1e-3);
            EXPECT_NEAR(box.maxY(), engine.maxY(), 1e-3);
        }
        Rect drawn = coveredBox(stage.target, {0, 0, 0, 255});
        EXPECT_NEAR(drawn.minX(), engine.minX(), 2.0);
        EXPECT_NEAR(drawn.maxX(), engine.maxX(), 2.0);
        EXPECT_NEAR(drawn.minY(), engine.minY(), 2.0);
        EXPECT_NEAR(drawn.maxY(), engine.maxY(), 2.0);
        for (auto& [n, o] : saved) {
            n->setOpacity(o);
            n->setVisible(true);
        }
    }
}

TEST(SdlRenderer, BatchesAlikeTrianglesAndRendersTextOnce) {
    SoftwareStage stage;
    stage.renderer->setQuadFastPath(false);
    Scene* scene = Scene::create();
    for (int i = 0; i < 30; ++i) {
        Sprite* s = Sprite::create("spark.png");
        s->setPosition(10.0f + i * 9, 100);
        s->setRotation(static_cast<float>(i * 7));
        scene->addChild(s);
    }
    Label* label = Label::createWithTTF("00:30", testFontPath(), 20);
    label->setPosition(160, 40);
    scene->addChild(label);
    stage.director->runWithScene(scene);
    stage.draw();
    // One call for the thirty sparks, one for the label.
    EXPECT_EQ(stage.renderer->stats().geometryCalls, 2u);
    EXPECT_EQ(stage.renderer->stats().textRenders, 1u);
    stage.draw();
    EXPECT_EQ(stage.renderer->stats().textRenders, 1u) << "unchanged text is drawn from cache";
    label->setString("00:29");
    stage.draw();
    EXPECT_EQ(stage.renderer->stats().textRenders, 2u);
}

TEST(SdlRenderer, PicturesAreSharedKeptForTheNextSceneThenReleased) {
    SoftwareStage stage;
    Scene* first = Scene::create();
    Sprite* a = Sprite::create("red.png");
    Sprite* b = Sprite::create("red.png");
    first->addChild(a);
    first->addChild(b);
    EXPECT_EQ(a->getTexture().get(), b->getTexture().get());
    const Texture* red = a->getTexture().get();
    stage.director->runWithScene(first);
    stage.draw();
    EXPECT_EQ(stage.director->textureCache().liveCount(), 1u);
    // Kept through one change of scene (the next scene may show it again), then let go.
    Scene* second = Scene::create();
    second->addChild(Sprite::create("blue.png"));
    stage.director->runWithScene(second);
    stage.director->step();
    stage.draw();
    EXPECT_EQ(stage.director->textureCache().liveCount(), 2u) << "red.png kept for the next scene";
    Scene* third = Scene::create();
    Sprite* again = Sprite::create("red.png");
    third->addChild(again);
    EXPECT_EQ(again->getTexture().get(), red) << "the kept picture, not a new decode";
    stage.director->runWithScene(third);
    stage.director->step();
    stage.draw();
    for (int change = 0; change < 2; ++change) {
        stage.director->runWithScene(Scene::create());
        stage.director->step();
    }
    EXPECT_EQ(stage.director->textureCache().liveCount(), 0u) << "nothing kept two changes on";
}

TEST(SdlRenderer, SizeOnlyTexturesAndMissingFontsDrawNothing) {
    SoftwareStage stage;
    Scene* scene = Scene::create();
    Sprite* s = Sprite::create();
    s->setTexture(std::make_shared<Texture>("ghost.png", Size(10, 10), nullptr));
    s->setPosition(100, 100);
    scene->addChild(s);
    Label* l = Label::createWithTTF("hello", "no-such-font.ttf", 20);
    scene->addChild(l);
    EXPECT_EQ(l->getContentSize().width, 0);
    stage.director->runWithScene(scene);
    stage.draw();
    EXPECT_EQ(coveredBox(stage.target, {0, 0, 0, 255}).size.width, 0);
}

// "blue.png" (60 x 60) loaded by `loader` keeping its pixels for scaled copies (decoded on its
// workers), as a sprite in the middle of the view at twice its size; null if it cannot load.
Sprite* twiceSizedBlue(sdl::SdlTextureLoader& loader) {
    loader.setKeepPixels(true);
    auto loaded = loader.load(FileUtils::fullPath("blue.png").value_or(""));
    if (!loaded) return nullptr;
    Sprite* big = Sprite::create();
    big->setTexture(std::make_shared<Texture>("blue.png", loaded->size, std::move(loaded->data)));
    big->setPosition(160, 120);
    big->setScale(2);
    return big;
}

// A picture shown at twice its size, drawn by the scaling blit and then from a copy made at
// that size: the same picture, but for the filter's smoothing of its edges. The picture is
// decoded on the worker threads and there in the first frame; the copy is asked for in the
// second frame at that size, made on a worker and drawn from as soon as it is done.
TEST(SdlRenderer, ScaledCopiesDrawWhatTheScalingBlitDraws) {
    SoftwareStage stage;
    sdl::SdlTextureLoader loader;
    Sprite* big = twiceSizedBlue(loader);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->getTexture()->size(), Size(60, 60))
        << "the size comes from the header, before the pixels";
    Scene* scene = Scene::create();
    scene->addChild(big);
    stage.director->runWithScene(scene);
    stage.draw();
    sdl::SurfacePtr scaledBlit = stage.renderer->readPixels();
    stage.renderer->setPrescale(true);
    stage.draw();
    stage.draw();
    EXPECT_EQ(stage.renderer->stats().scaledCopies, 0u) << "the worker's copy is not waited for";
    EXPECT_EQ(comparePictures(stage.target, scaledBlit.get(), 0).pixelsOver, 0)
        << "until it comes, the scaling blit";
    for (int frame = 0; frame < 400 && stage.renderer->stats().scaledCopies == 0; ++frame) {
        SDL_Delay(5);
        stage.draw();
    }
    stage.draw();
    PictureDiff diff = comparePictures(stage.target, scaledBlit.get(), 8);
    // Only the square's outline and its stripe's edges differ (the filter smooths them, about
    // 1,600 pixels); the square a few pixels out of place or size would differ in thousands.
    EXPECT_LT(diff.pixelsOver, 2500);
    EXPECT_EQ(stage.renderer->stats().scaledCopies, 1u) << "one copy, made once and reused";
}

// Upright sprites are plain copies in software, colour layers filled rectangles; an opaque
// picture at full opacity is copied, and an opaque colour filled, without blending. Each case
// is drawn both ways, as copies and fills and as triangles (which always blend): a picture
// taken for opaque that is not would show its colour unblended over the background and differ
// everywhere it covers.
TEST(SdlRenderer, CopiesDrawWhatTrianglesDraw) {
    struct Case {
        const char* name;
        Uint8 pictureAlpha, spriteOpacity;
    } cases[] = {{"opaque", 255, 255},
                 {"translucent picture", 128, 255},
                 {"opaque picture, translucent sprite", 255, 128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoftwareStage stage;
        writePicture(stage.dir.file("tile.png"), 50, 40, {200, 90, 40, 255}, c.pictureAlpha);
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create({30, 120, 220, 255}), -1);
        Sprite* s = Sprite::create("tile.png");
        s->setPosition(100, 80);
        s->setOpacity(c.spriteOpacity);
        scene->addChild(s);
        scene->addChild(LayerColor::create({250, 240, 10, 90}), 1);  // a dimming veil
        stage.director->runWithScene(scene);
        stage.draw();
        EXPECT_EQ(stage.renderer->stats().copyCalls, 1u);
        EXPECT_EQ(stage.renderer->stats().fillCalls, 2u);
        sdl::SurfacePtr copied = stage.renderer->readPixels();
        stage.renderer->setQuadFastPath(false);
        stage.draw();
        EXPECT_EQ(stage.renderer->stats().copyCalls, 0u);
        EXPECT_EQ(comparePictures(stage.target, copied.get(), 2).pixelsOver, 0);
    }
}

// A sprite wholly off the target costs no drawing call; one reaching onto it is drawn.
TEST(SdlRenderer, SpritesOffTheTargetAreNotDrawn) {
    SoftwareStage stage;
    Scene* scene = Scene::create();
    Sprite* off = Sprite::create("green.png");  // 40 x 40
    off->setPosition(-24, 120);                 // turned 10 degrees: 23.2 wide either side
    off->setRotation(10);
    scene->addChild(off);
    Sprite* below = Sprite::create("green.png");
    below->setPosition(160, -30);
    scene->addChild(below);
    stage.director->runWithScene(scene);
    stage.draw();
    EXPECT_EQ(stage.renderer->stats().copyCalls, 0u);
    EXPECT_EQ(coveredBox(stage.target, {0, 0, 0, 255}).size.width, 0);
    below->setPositionY(-15);  // its top five rows on the target
    stage.draw();
    EXPECT_EQ(stage.renderer->stats().copyCalls, 1u);
    EXPECT_NEAR(coveredBox(stage.target, {0, 0, 0, 255}).size.height, 5, 1);
}

// One call with a run of quads (as a skeleton sends its slots) is taken quad by quad: the ones
// that can be copies are, the one with corners of different colours goes as triangles, and
// each still covers the one before it.
TEST(SdlRenderer, RunsOfQuadsAreDrawnQuadByQuadInOrder) {
    SoftwareStage stage;
    TexturePtr red = stage.director->textureCache().get("red.png");  // 64 x 48
    auto quad = [](Vertex* v, float x, float y, Color4B color) {
        v[0] = {{x, y}, {0, 1}, color};
        v[1] = {{x + 64, y}, {1, 1}, color};
        v[2] = {{x + 64, y + 48}, {1, 0}, color};
        v[3] = {{x, y + 48}, {0, 0}, color};
    };
    Vertex v[12];
    quad(v, 20, 100, {255, 255, 255, 255});
    quad(v + 4, 60, 100, {0, 255, 0, 255});
    v[7].color = {0, 250, 0, 255};  // one corner unlike the others: not a copy
    quad(v + 8, 100, 100, {255, 255, 255, 255});
    int indices[18];
    for (int q = 0; q < 3; ++q)
        for (int i = 0; i < 6; ++i) indices[q * 6 + i] = q * 4 + (int[]){0, 1, 2, 0, 2, 3}[i];
    stage.renderer->beginFrame(Size(kW, kH), {0, 0, 0, 255});
    stage.renderer->drawTriangles(red.get(), v, 12, indices, 18, BlendMode::Normal);
    stage.renderer->endFrame();
    EXPECT_EQ(stage.renderer->stats().copyCalls, 2u);
    EXPECT_EQ(stage.renderer->stats().geometryCalls, 1u);
    auto redAt = [&](int x, int yUp) {
        return static_cast<const Uint8*>(
            stage.target->pixels)[(kH - 1 - yUp) * stage.target->pitch + x * 4];
    };
    EXPECT_GT(redAt(40, 124), 150) << "the first quad, red";
    EXPECT_LT(redAt(70, 124), 30) << "the green-tinted second quad over the first";
    EXPECT_GT(redAt(115, 124), 150) << "the third quad over the second";
}

// A software renderer in a window draws from pictures in the window's own layout (its blitter's
// quick paths take no other), and draws what a screenshot of the same scene shows: upright,
// turned and faded pictures keep their colours.
TEST(SdlRenderer, SoftwareWindowDrawsInItsLayoutWhatAScreenshotShows) {
    auto build = [](Director& d) {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create({30, 40, 50, 255}), -1);
        Sprite* upright = Sprite::create("red.png");
        upright->setPosition(60, 120);
        Sprite* turned = Sprite::create("blue.png");
        turned->setPosition(160, 120);
        turned->setRotation(30);
        Sprite* faded = Sprite::create("green.png");
        faded->setPosition(260, 120);
        faded->setOpacity(128);
        for (Sprite* s : {upright, turned, faded}) scene->addChild(s);
        d.runWithScene(scene);
        d.drawFrame();
        return upright;
    };
    sdl::SurfacePtr screenshot;
    {
        SoftwareStage stage;  // gone before the window's director comes (one at a time)
        build(*stage.director);
        screenshot = stage.renderer->readPixels();
    }
    TempDir dir;  // the stage's pictures again
    writePicture(dir.file("red.png"), 64, 48, {220, 60, 50, 255});
    writePicture(dir.file("green.png"), 40, 40, {70, 190, 80, 255});
    writePicture(dir.file("blue.png"), 60, 60, {60, 110, 220, 255});
    FileUtils::setSearchPaths({dir.path()});

    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // The window's own framebuffer, not one SDL would put on a GL texture (which would load a
    // GL driver into the test for nothing).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    sdl::BackendConfig config;
    config.view = sdl::BackendConfig::View::Window;
    config.hidden = true;
    config.recording = true;
    config.size = Size(kW, kH);
    std::string error;
    auto backend = sdl::makeSdlBackend(config, error);
    ASSERT_TRUE(backend) << error;
    auto director = backend->makeDirector(Size(kW, kH));
    ASSERT_TRUE(backend->openView(*director, SurfaceAttributes())) << backend->error();
    ASSERT_TRUE(backend->renderer()->isSoftware());
    Sprite* upright = build(*director);

    SDL_Renderer* sdlRenderer = backend->renderer()->sdl();
    Uint32 windowLayout = SDL_GetWindowPixelFormat(SDL_RenderGetWindow(sdlRenderer));
    auto* data = dynamic_cast<sdl::SdlTextureData*>(upright->getTexture()->data());
    ASSERT_TRUE(data);
    Uint32 layout = 0;
    SDL_QueryTexture(data->textureFor(sdlRenderer), &layout, nullptr, nullptr, nullptr);
    if (windowLayout == SDL_PIXELFORMAT_RGB888 || windowLayout == SDL_PIXELFORMAT_ARGB8888)
        EXPECT_EQ(layout, Uint32(SDL_PIXELFORMAT_ARGB8888)) << SDL_GetPixelFormatName(layout);
    sdl::SurfacePtr drawn = backend->renderer()->readPixels();
    ASSERT_TRUE(drawn);
    PictureDiff diff = comparePictures(drawn.get(), screenshot.get(), 3);
    EXPECT_EQ(diff.pixelsOver, 0) << "largest channel difference " << diff.maxDelta;
    director.reset();
}

// A scene coming in behind a fade is rehearsed while the old one darkens: its picture shown
// at twice its size has its copy made by the time it shows, and nothing of it is drawn before.
TEST(SdlRenderer, TheIncomingSceneHasItsCopiesReadyWhenItShows) {
    SoftwareStage stage;
    stage.renderer->setPrescale(true);
    sdl::SdlTextureLoader loader;
    Sprite* big = twiceSizedBlue(loader);
    ASSERT_TRUE(big);
    TexturePtr texture = big->getTexture();
    stage.director->runWithScene(Scene::create());
    stage.draw();
    Scene* next = Scene::create();
    next->addChild(big);
    stage.director->replaceScene(next, 0.5);
    // Its pixels come from the workers while the old (empty) scene fades: waited for here, as
    // a frame would be long enough in a window, to keep the test free of timing.
    auto* data = dynamic_cast<sdl::SdlTextureData*>(texture->data());
    ASSERT_TRUE(data);
    data->textureFor(stage.renderer->sdl());
    while (stage.director->isInTransition()) {
        stage.director->step();
        SDL_Delay(5);
        stage.draw();
        if (stage.renderer->stats().copyCalls > 0) break;  // the new scene shows
        EXPECT_EQ(coveredBox(stage.target, {0, 0, 0, 255}).size.width, 0)
            << "nothing of the rehearsed scene is drawn";
    }
    EXPECT_EQ(stage.renderer->stats().scaledCopies, 1u) << "its copy was ready when it showed";
}

// A file whose header is sound and whose pixels are not: the sprite has the header's size
// (known before the decode, which runs on a worker thread) and draws nothing; pictures still
// queued when the loader goes are let go without a wait.
TEST(SdlRenderer, PictureBrokenAfterItsHeaderDrawsNothing) {
    SoftwareStage stage;
    std::string whole = FileUtils::readFile(FileUtils::fullPath("red.png").value()).value();
    writeText(stage.dir.file("broken.png"), whole.substr(0, 40));
    stage.director->runWithScene(Scene::create());
    stage.draw();
    sdl::SurfacePtr empty = stage.renderer->readPixels();
    Scene* scene = Scene::create();
    Sprite* broken = Sprite::create("broken.png");
    broken->setPosition(160, 120);
    scene->addChild(broken);
    stage.director->runWithScene(scene);
    EXPECT_EQ(broken->getContentSize(), Size(64, 48));
    stage.draw();
    EXPECT_EQ(comparePictures(stage.target, empty.get(), 0).pixelsOver, 0);
    {
        sdl::SdlTextureLoader loader;
        for (int i = 0; i < 20; ++i) (void)loader.load(FileUtils::fullPath("blue.png").value());
    }
}

}  // namespace
}  // namespace tc::test
