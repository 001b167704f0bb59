// Command line parsing; see Options.h.
#include "app/Options.h"

#include "testkit/autoplay/Autoplayer.h"

#include <cerrno>
#include <cstdlib>

namespace tc::app {

namespace {
constexpr int kMaxViewSide = 16384;

bool parseSize(const std::string& text, int& w, int& h) {
    size_t x = text.find('x');
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
    auto side = [](const std::string& s, int& out) {
        if (s.empty() || s.size() > 5) return false;
        for (char c : s)
            if (c < '0' || c > '9') return false;
        out = std::atoi(s.c_str());
        return out >= 1 && out <= kMaxViewSide;
    };
    return side(text.substr(0, x), w) && side(text.substr(x + 1), h);
}

bool parseSeed(const std::string& text, uint32_t& out) {
    if (text.empty() || text.size() > 10) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    unsigned long long v = std::strtoull(text.c_str(), nullptr, 10);
    if (v > 0xffffffffULL) return false;
    out = static_cast<uint32_t>(v);
    return true;
}
}  // namespace

std::string usageText() {
    return "usage: tinycrew [options]\n"
           "  --size WxH         view size in pixels (default 1024x768)\n"
           "  --fullscreen       fill the screen (the view takes the screen's size)\n"
           "  --data-dir DIR     where the game keeps its settings (default: the user's data\n"
           "                     folder for a window, a fresh temporary folder when headless)\n"
           "  --seed N           make every random choice reproducible\n"
           "  --headless         no window and no audio device\n"
           "  --shots DIR        write the pictures of `shot` script lines into DIR\n"
           "  --verbose          report missing content, the audio device, host calls\n"
           "  --script FILE      run an input script; exit 0 when every expect holds\n"
           "  --record FILE      write what the player does as a script\n"
           "  --replay FILE      play a recording back exactly\n"
           "  --autoplay SITES   play the given sites by itself (road,wall,bridge,building,\n"
           "                     catch,sort or all)\n"
           "  --check-assets     load every content file the game names; list what is broken\n"
           "  --help             this text\n"
           "Environment: TINYCREW_CONTENT_DIR overrides the content folder.\n";
}

ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool inlineValue = false;
        size_t eq = arg.find('=');
        if (arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        auto needValue = [&](std::string& out) {
            if (inlineValue) {
                out = value;
            } else if (i + 1 < args.size()) {
                out = args[++i];
            } else {
                r.error = arg + " needs a value";
                return false;
            }
            if (out.empty()) {
                r.error = arg + " needs a value";
                return false;
            }
            return true;
        };
        auto noValue = [&]() {
            if (inlineValue) r.error = arg + " takes no value";
            return !inlineValue;
        };
        if (arg == "--size") {
            std::string v;
            if (!needValue(v)) return r;
            if (!parseSize(v, o.width, o.height)) {
                r.error = "--size wants WxH with sides from 1 to 16384, not \"" + v + "\"";
                return r;
            }
            o.sizeGiven = true;
        } else if (arg == "--seed") {
            std::string v;
            if (!needValue(v)) return r;
            uint32_t s = 0;
            if (!parseSeed(v, s)) {
                r.error = "--seed wants a number from 0 to 4294967295, not \"" + v + "\"";
                return r;
            }
            o.seed = s;
        } else if (arg == "--data-dir") {
            if (!needValue(o.dataDir)) return r;
        } else if (arg == "--shots") {
            if (!needValue(o.shotsDir)) return r;
        } else if (arg == "--script") {
            if (!needValue(o.scriptFile)) return r;
        } else if (arg == "--record") {
            if (!needValue(o.recordFile)) return r;
        } else if (arg == "--replay") {
            if (!needValue(o.replayFile)) return r;
        } else if (arg == "--autoplay") {
            if (!needValue(o.autoplay)) return r;
            std::vector<std::string> sites;
            if (!autoplay::parseSites(o.autoplay, sites, r.error)) return r;
        } else if (arg == "--fullscreen") {
            if (!noValue()) return r;
            o.fullscreen = true;
        } else if (arg == "--headless") {
            if (!noValue()) return r;
            o.headless = true;
        } else if (arg == "--verbose") {
            if (!noValue()) return r;
            o.verbose = true;
        } else if (arg == "--check-assets") {
            if (!noValue()) return r;
            o.checkAssets = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else {
            r.error = "unknown option \"" + args[i] + "\"";
            return r;
        }
    }
    if (!o.scriptFile.empty() && !o.replayFile.empty())
        r.error = "--script and --replay cannot be used together";
    else if (!o.recordFile.empty() && (!o.scriptFile.empty() || !o.replayFile.empty()))
        r.error = "--record records real play; it cannot be used with --script or --replay";
    else if (!o.recordFile.empty() && o.headless)
        r.error = "--record needs a window (real play); it cannot be used with --headless";
    else if (!o.autoplay.empty() &&
             (!o.scriptFile.empty() || !o.replayFile.empty() || !o.recordFile.empty()))
        r.error =
            "--autoplay plays by itself; it cannot be used with --script, --replay or --record";
    else if (o.fullscreen && o.headless)
        r.error = "--fullscreen needs a window; it cannot be used with --headless";
    return r;
}

}  // namespace tc::app
