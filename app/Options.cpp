// Command line parsing; see Options.h. Every option is one row of kOptions: its name, the
// value it wants, the help lines --help prints and the handler that reads it, so that the help
// text and the parser cannot drift apart.
#include "app/Options.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "testkit/autoplay/Autoplayer.h"
#include "testkit/script/Script.h"

namespace tc::app {

namespace {
// Has at most five digits, which the length check in parseSize relies on. The --size error text
// spells the same limit out, so the two must change together.
constexpr int kMaxViewSide = 16384;
// The column where an option's help starts in --help.
constexpr size_t kHelpColumn = 21;

// Splits at the first 'x', so "1024x768" gives 1024 and 768, while a second 'x' lands in the
// height and fails the digit test. On failure w may already be overwritten ("800x0" leaves 800
// there), so the outputs count only when this returns true.
bool parseSize(const std::string& text, int& w, int& h) {
    size_t x = text.find('x');
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
    auto side = [](const std::string& s, int& out) {
        // Five digits keep atoi within int: 99999 still converts and is then refused by the range
        // test.
        if (s.empty() || s.size() > 5) return false;
        for (char c : s)
            if (c < '0' || c > '9') return false;
        out = std::atoi(s.c_str());
        return out >= 1 && out <= kMaxViewSide;
    };
    return side(text.substr(0, x), w) && side(text.substr(x + 1), h);
}

// Takes plain decimal digits only, without sign or spaces, and leaves `out` untouched on failure.
bool parseSeed(const std::string& text, uint32_t& out) {
    // 4294967295 has ten digits. The largest ten-digit text, 9999999999, still fits unsigned long
    // long, so the comparison below sees the true number rather than an overflowed one.
    if (text.empty() || text.size() > 10) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    unsigned long long v = std::strtoull(text.c_str(), nullptr, 10);
    if (v > 0xffffffffULL) return false;
    out = static_cast<uint32_t>(v);
    return true;
}

// Reads the option's value (empty for a switch) into the options; false with `error` set.
using Handler = bool (*)(Options& o, const std::string& value, std::string& error);

// A null `value` also steers the parser: parseOptions takes a value for an option only when this
// field is set.
struct OptionSpec {
    const char* name;
    const char* alias;  // a short spelling, or null
    const char* value;  // what the value is called in --help; null for a switch
    const char* help;   // lines joined by '\n'
    Handler apply;
};

// Rows print in this order in --help. The handlers capture nothing, so they convert to plain
// function pointers, and a switch's handler returns the true it has just assigned.
constexpr OptionSpec kOptions[] = {
    {"--size", nullptr, "WxH",
     "view size in pixels (default 1024x768); a window on a high-DPI\n"
     "display lays out for the pixels it has",
     [](Options& o, const std::string& v, std::string& error) {
         if (!parseSize(v, o.width, o.height)) {
             error = "--size wants WxH with sides from 1 to 16384, not \"" + v + "\"";
             return false;
         }
         // The numbers alone cannot tell an explicit 1024x768 from the default. Session::start
         // takes a script's view size only while this is false.
         o.sizeGiven = true;
         return true;
     }},
    {"--fullscreen", nullptr, nullptr,
     "fill the screen at its own resolution (the game lays out for it)",
     [](Options& o, const std::string&, std::string&) { return o.fullscreen = true; }},
    {"--data-dir", nullptr, "DIR",
     "where the game keeps its settings (default: the user's data\n"
     "folder for a window, a fresh temporary folder when headless)",
     [](Options& o, const std::string& v, std::string&) {
         o.dataDir = v;
         return true;
     }},
    {"--seed", nullptr, "N", "make every random choice reproducible",
     [](Options& o, const std::string& v, std::string& error) {
         uint32_t s = 0;
         if (!parseSeed(v, s)) {
             error = "--seed wants a number from 0 to 4294967295, not \"" + v + "\"";
             return false;
         }
         // Assigned only after a good parse, so an unset seed stays distinct from seed 0.
         o.seed = s;
         return true;
     }},
    {"--headless", nullptr, nullptr, "no window and no audio device",
     [](Options& o, const std::string&, std::string&) { return o.headless = true; }},
    {"--shots", nullptr, "DIR",
     "the folder for the files of `shot` and `dump` script lines\n(a script with them needs it)",
     [](Options& o, const std::string& v, std::string&) {
         o.shotsDir = v;
         return true;
     }},
    {"--verbose", nullptr, nullptr, "report missing content, the audio device, host calls",
     [](Options& o, const std::string&, std::string&) { return o.verbose = true; }},
    {"--script", nullptr, "FILE", "run an input script; exit 0 when every expect holds",
     [](Options& o, const std::string& v, std::string&) {
         o.scriptFile = v;
         return true;
     }},
    {"--record", nullptr, "FILE", "write what the player does as a script",
     [](Options& o, const std::string& v, std::string&) {
         o.recordFile = v;
         return true;
     }},
    {"--replay", nullptr, "FILE", "play a recording back exactly",
     [](Options& o, const std::string& v, std::string&) {
         o.replayFile = v;
         return true;
     }},
    {"--autoplay", nullptr, "SITES",
     "play the given sites by itself (road,wall,bridge,building,\ncatch,sort or all)",
     [](Options& o, const std::string& v, std::string& error) {
         // The parsed list is dropped: parsing here only rejects a bad site list before anything
         // starts. Session::play parses the stored text again.
         std::vector<std::string> sites;
         o.autoplay = v;
         return autoplay::parseSites(v, sites, error);
     }},
    {"--check-assets", nullptr, nullptr,
     "load every content file the game names; list what is broken",
     [](Options& o, const std::string&, std::string&) { return o.checkAssets = true; }},
    {"--help", "-h", nullptr, "this text and the script lines",
     [](Options& o, const std::string&, std::string&) { return o.help = true; }},
};

// Matches whole names only, with no abbreviations. The pointer leads into the static table, so it
// stays valid.
const OptionSpec* find(const std::string& name) {
    for (const OptionSpec& option : kOptions)
        if (name == option.name || (option.alias && name == option.alias)) return &option;
    return nullptr;
}

// Options that each make sense but not together; the first clash found.
std::string clash(const Options& o) {
    if (!o.scriptFile.empty() && !o.replayFile.empty())
        return "--script and --replay cannot be used together";
    if (!o.recordFile.empty() && (!o.scriptFile.empty() || !o.replayFile.empty()))
        return "--record records real play; it cannot be used with --script or --replay";
    if (!o.recordFile.empty() && o.headless)
        return "--record needs a window (real play); it cannot be used with --headless";
    if (!o.autoplay.empty() &&
        (!o.scriptFile.empty() || !o.replayFile.empty() || !o.recordFile.empty()))
        return "--autoplay plays by itself; it cannot be used with --script, --replay or --record";
    if (o.fullscreen && o.headless)
        return "--fullscreen needs a window; it cannot be used with --headless";
    // --help and --check-assets are exempt because runTinycrew handles both before it builds a
    // Session.
    if (o.headless && !o.help && !o.checkAssets && o.scriptFile.empty() && o.replayFile.empty() &&
        o.autoplay.empty())
        return "--headless has nothing to do by itself; give it --script, --replay or --autoplay";
    return {};
}
}  // namespace

std::string usageText() {
    std::string text = "usage: tinycrew [options]\n";
    for (const OptionSpec& option : kOptions) {
        std::string head = std::string("  ") + option.name;
        if (option.value) head += std::string(" ") + option.value;
        // Pads to the help column but keeps at least one space after a long head: "  --size WxH"
        // has 12 characters and grows to 21.
        head.resize(std::max(head.size() + 1, kHelpColumn), ' ');
        std::string help = option.help;
        // Indents each continuation line to the same column. The search resumes at the inserted
        // spaces and so moves on to the next newline.
        for (size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 1))
            help.insert(at + 1, kHelpColumn, ' ');
        text += head + help + "\n";
    }
    text += "Environment: TINYCREW_CONTENT_DIR overrides the content folder.\n\n";
    return text + script::scriptReference();
}

// Accepts "--name value" and "--name=value". A repeated option overwrites its earlier value. On an
// error the options read so far stay filled in, so callers must test `error` first.
ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool inlineValue = false;
        size_t eq = arg.find('=');
        // Only the first '=' splits, so "--data-dir=a=b" yields "a=b". Arguments without the
        // double dash stay whole.
        if (arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        const OptionSpec* option = find(arg);
        if (!option) {
            r.error = "unknown option \"" + args[i] + "\"";
            return r;
        }
        // Tests the flag rather than the text, so "--headless=" is refused too.
        if (!option->value && inlineValue) {
            r.error = arg + " takes no value";
            return r;
        }
        // Takes the next argument whatever it looks like, even with leading dashes, and steps past
        // it.
        if (option->value && !inlineValue && i + 1 < args.size()) value = args[++i];
        // Covers a missing last argument, "--seed=" and an empty argument. Empty strings in
        // Options mean "not given", so an empty value would otherwise be silently ignored.
        if (option->value && value.empty()) {
            r.error = arg + " needs a value";
            return r;
        }
        if (!option->apply(r.options, value, r.error)) return r;
    }
    // Runs after the last argument, so the order of options does not affect which combinations are
    // refused.
    r.error = clash(r.options);
    return r;
}

}  // namespace tc::app
