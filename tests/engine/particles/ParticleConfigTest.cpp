// Reading particle property lists and decoding the pictures they embed.
#include <gtest/gtest.h>

#include <zlib.h>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/particles/ParticleConfig.h"
#include "engine/platform/TextureLoader.h"

namespace tc {
namespace {

// Feeds particle property lists, from fixture files and from inline text, to the parser and checks
// the resulting fields, the notes on adjusted values and the places a picture is looked for. The
// embedded pictures go one step further: the fixture's text is decoded to PNG bytes, and these are
// packed again by the local zlib and base64 helpers to try the other accepted forms. A missing
// fixture comes back as empty text, not as an error.
std::string readData(const std::string& name) {
    std::ifstream in(std::string(TINYCREW_TEST_DATA) + "/particles/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Packs three bytes into 24 bits and writes them as four 6-bit digits, with '=' for each byte the
// last group lacks. The single byte 'M' (0x4D) gives the digits 19 and 16 and two pads: "TQ==".
std::string base64(const std::string& bytes) {
    static const char* kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // The cast to uint8_t comes first because char may be signed: 0xff would otherwise widen
        // to 0xffffffff and spoil the other bits.
        uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
        if (i + 1 < bytes.size()) n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        if (i + 2 < bytes.size()) n |= uint8_t(bytes[i + 2]);
        out += kDigits[(n >> 18) & 63];
        out += kDigits[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kDigits[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
    }
    return out;
}

std::string zlibCompress(const std::string& bytes) {
    uLongf size = compressBound(uLong(bytes.size()));
    std::string out(size, '\0');
    // On entry size is the room in the buffer, the worst case from compressBound; on return it is
    // the length written, which the resize below trims to.
    compress(reinterpret_cast<Bytef*>(&out[0]), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             uLong(bytes.size()));
    out.resize(size);
    return out;
}

TEST(ParticleConfigTest, GravityListKeysAndDerivedRate) {
    ParticleConfig c = parseParticleConfig(readData("gravity.plist"));
    ASSERT_TRUE(c.valid);
    EXPECT_EQ(c.mode, EmitterMode::Gravity);
    EXPECT_EQ(c.maxParticles, 100);
    EXPECT_FLOAT_EQ(c.duration, -1);
    EXPECT_FLOAT_EQ(c.emissionRate, 50);  // 100 particles over a 2 s life
    EXPECT_FLOAT_EQ(c.gravity.y, -100);
    EXPECT_FLOAT_EQ(c.speed, 100);
    EXPECT_FLOAT_EQ(c.angle, 90);
    EXPECT_FLOAT_EQ(c.endSize, -1);
    EXPECT_FLOAT_EQ(c.endColor.g, 0);
    EXPECT_EQ(c.blendMode(), BlendMode::Additive);
    EXPECT_EQ(c.textureFileName, "spark.png");
    EXPECT_EQ(c.positionType, PositionType::Free);
}

TEST(ParticleConfigTest, RadiusModeAndLenientValues) {
    ParticleConfig radial = parseParticleConfig(readData("radial.plist"));
    EXPECT_EQ(radial.mode, EmitterMode::Radius);
    EXPECT_FLOAT_EQ(radial.startRadius, 50);
    EXPECT_FLOAT_EQ(radial.endRadius, 0);

    // Integers for reals, an empty integer, strings of numbers, booleans, explicit rate,
    // missing blend keys (the usual alpha blend), a huge pool (capped).
    ParticleConfig c = parseParticleConfig(
        "<plist><dict><key>maxParticles</key><real>1e9</real>"
        "<key>particleLifespan</key><integer></integer>"
        "<key>angle</key><string>45</string><key>rotationIsDir</key><true/>"
        "<key>emissionRate</key><integer>12</integer><key>positionType</key><integer>2</integer>"
        "<key>speed</key><real>nan</real><key>ignored</key><array/></dict></plist>");
    ASSERT_TRUE(c.valid);
    EXPECT_EQ(c.maxParticles, ParticleConfig::kMaxParticlesCap);
    // The empty integer reads as 0 and leaves the list valid.
    EXPECT_FLOAT_EQ(c.life, 0);
    EXPECT_FLOAT_EQ(c.angle, 45);
    EXPECT_TRUE(c.rotationIsDir);
    EXPECT_FLOAT_EQ(c.emissionRate, 12);
    // A NaN falls back to a value that depends on the key: 0 for speed here, but -1 for duration
    // in the next test.
    EXPECT_FLOAT_EQ(c.speed, 0);
    EXPECT_EQ(c.positionType, PositionType::Grouped);
    EXPECT_EQ(c.blendSource, 770);
    EXPECT_EQ(c.blendMode(), BlendMode::Normal);
    // A life of 0 without a rate is a burst of the whole pool.
    ParticleConfig burst = parseParticleConfig(
        "<plist><dict><key>maxParticles</key><integer>8</integer></dict></plist>");
    // The list names no life, so the derived rate is 8 / 0, infinity.
    EXPECT_TRUE(std::isinf(burst.emissionRate));
}

TEST(ParticleConfigTest, EveryValueTheEmitterCannotRunIsListedAndNaNIsNeverZero) {
    struct Case {
        const char* entry;
        const char* adjusted;
    };
    // The expected texts are only the beginnings of the notes; the third one stops in
    // mid-sentence.
    const Case cases[] = {
        {"<key>maxParticles</key><real>1e9</real>", "maxParticles 1e+09 clamped to 20000"},
        {"<key>particleLifespan</key><real>-2</real>", "particleLifespan -2 clamped to 0"},
        {"<key>particleLifespan</key><real>nan</real>", "particleLifespan \"nan\" is not a"},
        {"<key>duration</key><real>NaN</real>", "duration \"NaN\" is not a number: -1 used"},
        {"<key>maxRadius</key><real>1e38</real>", "maxRadius 1e+38 clamped to 1e+07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        ParticleConfig config = parseParticleConfig(
            std::string("<plist><dict><key>emitterType</key><integer>1</integer>") + c.entry +
            "</dict></plist>");
        ASSERT_TRUE(config.valid);
        // Just one note, although each list leaves out most keys: a missing key takes its default
        // without being noted.
        ASSERT_EQ(config.adjusted.size(), 1u);
        // rfind with position 0 can match only at the start, so this is a "begins with" test.
        EXPECT_EQ(config.adjusted[0].rfind(c.adjusted, 0), 0u) << config.adjusted[0];
    }
    // A NaN duration is an endless effect (the default), not one that stops at once.
    ParticleConfig nanDuration = parseParticleConfig(
        "<plist><dict><key>maxParticles</key><integer>5</integer>"
        "<key>duration</key><real>nan</real></dict></plist>");
    EXPECT_FLOAT_EQ(nanDuration.duration, -1);
    EXPECT_TRUE(parseParticleConfig(readData("gravity.plist")).adjusted.empty());
}

TEST(ParticleConfigTest, PictureNamesNeverClimbOutOfTheListsFolder) {
    using List = std::vector<std::string>;
    EXPECT_EQ(particlePictureCandidates("fx/spark.plist", "spark.png"), List{"fx/spark.png"});
    // The path as written is tried first, then the bare file name beside the list. In the case
    // above both are the same, and it appears once.
    EXPECT_EQ(particlePictureCandidates("fx/spark.plist", "pics/spark.png"),
              (List{"fx/pics/spark.png", "fx/spark.png"}));
    // A path that climbs or is absolute keeps only its last part, and loses its folder altogether.
    EXPECT_EQ(particlePictureCandidates("spark.plist", "../../etc/passwd"), List{"passwd"});
    EXPECT_EQ(particlePictureCandidates("spark.plist", "/etc/passwd"), List{"passwd"});
    // Nothing is left to serve as a file name, so there is no candidate at all.
    EXPECT_EQ(particlePictureCandidates("spark.plist", ".."), List{});
}

TEST(ParticleConfigTest, FilesThatAreNotParticleListsAreInvalid) {
    for (const char* text : {"", "not xml", "<plist><array/></plist>",
                             "<plist><dict><key>frames</key><dict/></dict></plist>"}) {
        EXPECT_FALSE(parseParticleConfig(text).valid) << text;
    }
    EXPECT_FALSE(parseParticleConfig(readData("broken.plist")).valid);
    EXPECT_FALSE(parseParticleConfig(readData("sheet.plist")).valid);
}

TEST(ParticleConfigTest, EmbeddedPicturesDecodeFromGzipZlibOrPlainBase64) {
    ParticleConfig c = parseParticleConfig(readData("embedded.plist"));
    ASSERT_TRUE(c.valid);
    EXPECT_EQ(c.textureImageData.substr(0, 4), "H4sI");  // base64 of a gzip header
    // Despite its name, this holds the decoded picture, already inflated; pngSize can read it
    // directly, and the checks below use it as the reference.
    auto gzipped = decodeEmbeddedImage(c.textureImageData);
    ASSERT_TRUE(gzipped);
    auto size = pngSize(*gzipped);
    ASSERT_TRUE(size);
    EXPECT_EQ(*size, Size(8, 4));

    EXPECT_EQ(decodeEmbeddedImage(base64(zlibCompress(*gzipped))), gzipped);
    EXPECT_EQ(decodeEmbeddedImage(base64(*gzipped)), gzipped);  // not compressed at all
    EXPECT_FALSE(decodeEmbeddedImage("not*base64"));
    EXPECT_FALSE(decodeEmbeddedImage(""));
    // A gzip stream cut short does not decode.
    std::string cut = base64(gzipped->size() > 0 ? zlibCompress(*gzipped).substr(0, 20) : "");
    // The text is the first 20 bytes of a zlib stream, written as 28 well-formed base64
    // characters, so it is the inflation that has to notice the missing end.
    EXPECT_FALSE(decodeEmbeddedImage(cut));
}

TEST(ParticleConfigTest, InflationStopsAtItsLimit) {
    // 40 MiB of zeros compress to a few tens of kilobytes; the decoder refuses them.
    std::string zeros(40u << 20, '\0');
    // The input stays small, so a limit on its length would not help; the bytes have to be counted
    // as they come out.
    EXPECT_FALSE(decodeEmbeddedImage(base64(zlibCompress(zeros))));
}

}  // namespace
}  // namespace tc
