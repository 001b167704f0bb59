// The script format; see Script.h.
#include "testkit/script/Script.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace tc::script {

namespace {

// Reads the words of one command, reporting the first problem.
class Reader {
public:
    // Keeps references to both arguments, so they must outlive the reader. Parsing only moves pos_
    // forward, and every failure returns false, which lets the parsers chain their reads with &&
    // and || and stop at the first one that fails.
    Reader(const std::vector<std::string>& words, std::string& error)
        : words_(words), error_(error) {}

    bool done() const { return pos_ >= words_.size(); }
    // Points into the word list and does not consume; null at the end of the command, so callers
    // test that or done() before dereferencing.
    const std::string* peek() const { return done() ? nullptr : &words_[pos_]; }
    bool word(std::string& out, const char* what) {
        if (done()) return fail(std::string("missing ") + what);
        out = words_[pos_++];
        return true;
    }
    // For optional words: consumes the word only when it matches, and a mismatch is not an error.
    bool accept(const char* w) {
        if (!done() && words_[pos_] == w) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool num(double& out, const char* what) {
        std::string w;
        if (!word(w, what)) return false;
        return toNumber(w, out, what);
    }
    bool toNumber(const std::string& w, double& out, const char* what) {
        char* end = nullptr;
        // strtod sets errno on a range error but does not clear it, so an old value has to be
        // wiped first.
        errno = 0;
        out = std::strtod(w.c_str(), &end);
        // The whole word has to be the number: "12px" stops at 'p' and fails. The empty word needs
        // its own test because strtod leaves `end` on the terminator there. isfinite turns away
        // "inf" and "nan", which strtod accepts.
        if (w.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(out))
            return fail("bad number \"" + w + "\" for " + what);
        return true;
    }
    // Reads either @picture with an optional #k, or X Y with an optional px. A non-empty t.picture
    // is what tells the two forms apart afterwards, which is why an empty name is refused.
    bool target(Target& t) {
        const std::string* w = peek();
        if (!w) return fail("missing point or @picture");
        if (!w->empty() && (*w)[0] == '@') {
            ++pos_;
            std::string name = w->substr(1);
            // The last '#' splits off the number: "@a.png#2" gives picture "a.png" and index 2.
            // Without one, index keeps its default of 1.
            size_t hash = name.rfind('#');
            if (hash != std::string::npos) {
                double k = 0;
                // The range is checked while k is still a double, so that the cast to int below
                // cannot overflow.
                if (!toNumber(name.substr(hash + 1), k, "the node number") || k < 1 ||
                    k != std::floor(k) || k > 1e6)
                    return fail("bad node number in \"" + *w + "\"");
                t.index = static_cast<int>(k);
                name = name.substr(0, hash);
            }
            if (name.empty()) return fail("empty picture name in \"" + *w + "\"");
            t.picture = name;
            return true;
        }
        double x = 0, y = 0;
        if (!num(x, "x") || !num(y, "y")) return false;
        t.point = {static_cast<float>(x), static_cast<float>(y)};
        t.pixels = accept("px");
        return true;
    }
    bool end() {
        if (!done()) return fail("unexpected \"" + words_[pos_] + "\"");
        return true;
    }
    bool fail(const std::string& why) {
        // The first reason wins. A caller may add a broader message after an inner failure without
        // hiding the precise one.
        if (error_.empty()) error_ = why;
        return false;
    }

private:
    const std::vector<std::string>& words_;
    std::string& error_;
    size_t pos_ = 0;
};

// Refusing a leading dot rules out "." and ".." as well as hidden files. The cast to unsigned char
// matters where char is signed: UTF-8 bytes from 0x80 up would otherwise be negative and count as
// control characters.
bool plainFileName(const std::string& name) {
    if (name.empty() || name[0] == '.') return false;
    for (char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

// Reads the phase, then groups of three numbers until px or the end. One px after the last finger
// covers them all: "touches moved 0 10 20 1 30 40 px" is fingers 0 and 1, both in pixels.
bool parseTouches(Reader& r, Command& c) {
    std::string phase;
    if (!r.word(phase, "touch phase")) return false;
    static const std::pair<const char*, TouchPhase> kPhases[] = {
        {"began", TouchPhase::Began},
        {"moved", TouchPhase::Moved},
        {"ended", TouchPhase::Ended},
        {"cancelled", TouchPhase::Cancelled}};
    bool known = false;
    for (auto& [name, p] : kPhases)
        if (phase == name) {
            c.phase = p;
            known = true;
        }
    if (!known) return r.fail("unknown touch phase \"" + phase + "\"");
    while (!r.done() && *r.peek() != "px") {
        double id = 0, x = 0, y = 0;
        if (!r.num(id, "finger id") || !r.num(x, "x") || !r.num(y, "y")) return false;
        // Checked before the cast to int; ids are whole numbers from 0 to 1000.
        if (id < 0 || id != std::floor(id) || id > 1000) return r.fail("bad finger id");
        c.fingers.push_back({static_cast<int>(id), {static_cast<float>(x), static_cast<float>(y)}});
    }
    c.fingersInPixels = r.accept("px");
    if (c.fingers.empty()) return r.fail("touches needs at least one finger");
    return r.end();
}

bool parseExpectNode(Reader& r, Command& c) {
    if (!r.target(c.target)) return false;
    // target() also accepts a plain point, which names no node to check.
    if (c.target.picture.empty()) return r.fail("expect needs an @picture");
    if (!r.word(c.name, "visible, hidden, opacity or at")) return false;
    if (c.name == "visible" || c.name == "hidden") return r.end();
    if (c.name == "opacity") {
        if (!r.num(c.value, "opacity")) return false;
        if (c.value < 0 || c.value > 255) return r.fail("opacity is 0 to 255");
        return r.end();
    }
    if (c.name == "at") {
        if (!r.num(c.value, "x") || !r.num(c.value2, "y")) return false;
        // Without a tolerance the command keeps its default of 1.
        if (r.done()) return true;
        std::string t;
        r.word(t, "tolerance");
        // "±2", "± 2", "+-2" or "+- 2".
        for (const char* mark : {"\xC2\xB1", "+-"}) {
            // rfind from position 0 is a prefix test. The first mark is ± in UTF-8, two bytes, so
            // the mark's own length is cut off rather than one character.
            if (t.rfind(mark, 0) == 0) {
                t = t.substr(std::string(mark).size());
                // The mark stood alone, as in "± 2", so the number is the next word.
                if (t.empty() && !r.word(t, "tolerance")) return false;
                if (!r.toNumber(t, c.tolerance, "tolerance")) return false;
                if (c.tolerance < 0) return r.fail("negative tolerance");
                return r.end();
            }
        }
        return r.fail("tolerance is written ±T, not \"" + t + "\"");
    }
    return r.fail("unknown check \"" + c.name + "\" (visible, hidden, opacity, at)");
}

// One kind of line: its first word, the operation it becomes (the parser may refine it), the
// usage and help lines of the script reference, and the parser of the words that follow.
using WordsParser = bool (*)(Reader& r, Command& c);

// A row in one of the tables below both teaches the parser a word and adds it to
// scriptReference(). The parsers are plain function pointers, so a lambda used as one cannot
// capture anything.
struct Verb {
    const char* name;
    Op op;
    const char* usage;
    const char* help;
    WordsParser parse;
};

// A bare target with nothing after it. end() is what rejects surplus words, here and in the
// parsers below.
bool parseTarget(Reader& r, Command& c) {
    return r.target(c.target) && r.end();
}

bool parseNothing(Reader& r, Command&) {
    return r.end();
}

bool parseName(Reader& r, Command& c, const char* what) {
    return r.word(c.name, what) && r.end();
}

bool parseFileName(Reader& r, Command& c) {
    if (!r.word(c.name, "file name")) return false;
    if (!plainFileName(c.name))
        return r.fail("\"" + c.name + "\" must be a plain file name (no folders)");
    return r.end();
}

// Zero seconds is valid; the upper limit is a million.
bool parseWait(Reader& r, Command& c) {
    if (!r.num(c.seconds, "seconds")) return false;
    if (c.seconds < 0 || c.seconds > 1e6) return r.fail("wait needs 0 or more seconds");
    return r.end();
}

bool parseDrag(Reader& r, Command& c) {
    double x = 0, y = 0;
    // The start and the destination each take their own px: "drag 10 20 px 30 40 1.5" starts at a
    // pixel position and ends at a design position, over 1.5 seconds.
    if (!r.target(c.target) || !r.num(x, "x") || !r.num(y, "y")) return false;
    c.to = {static_cast<float>(x), static_cast<float>(y)};
    c.toPixels = r.accept("px");
    if (!r.num(c.seconds, "seconds")) return false;
    if (c.seconds < 0 || c.seconds > 1e4) return r.fail("drag needs 0 or more seconds");
    return r.end();
}

bool parseKey(Reader& r, Command& c) {
    std::string k;
    if (!r.word(k, "key name")) return false;
    if (k != "back") return r.fail("unknown key \"" + k + "\" (back)");
    // c.op is already KeyBack from the table; press or release narrows it to one half of the key
    // stroke, and a bare "key back" leaves it alone.
    if (r.accept("press"))
        c.op = Op::KeyPress;
    else if (r.accept("release"))
        c.op = Op::KeyRelease;
    return r.end();
}

bool parseTilt(Reader& r, Command& c) {
    if (!r.num(c.tilt[0], "x")) return false;
    // Only x is required. Axes left out keep the command's zeros, so "tilt 0.5" is (0.5, 0, 0).
    for (int i = 1; i < 3 && !r.done(); ++i)
        if (!r.num(c.tilt[i], i == 1 ? "y" : "z")) return false;
    return r.end();
}

bool parseExpectMusic(Reader& r, Command& c) {
    if (!r.word(c.name, "playing, stopped or paused")) return false;
    if (c.name != "playing" && c.name != "stopped" && c.name != "paused")
        return r.fail("music is playing, stopped or paused, not \"" + c.name + "\"");
    return r.end();
}

bool parseExpectStore(Reader& r, Command& c) {
    // The slot has to exist before word() writes the value into args[0]. The value stays text;
    // nothing here checks its type.
    c.args.resize(1);
    return r.word(c.name, "key") && r.word(c.args[0], "value") && r.end();
}

bool parseExpectHost(Reader& r, Command& c) {
    if (!r.word(c.name, "host call")) return false;
    std::string a;
    // Takes every remaining word as an argument, possibly none, so there is nothing left for end()
    // to check.
    while (!r.done()) {
        r.word(a, "argument");
        c.args.push_back(a);
    }
    return true;
}

bool parseExpectText(Reader& r, Command& c) {
    if (!r.word(c.name, "text")) return false;
    // The state is optional on the line but always stored, so args[0] is set whenever this parser
    // succeeds.
    std::string state = "visible";
    if (!r.done()) r.word(state, "visible or hidden");
    if (state != "visible" && state != "hidden")
        return r.fail("text is visible or hidden, not \"" + state + "\"");
    c.args = {state};
    return r.end();
}

// What `expect` checks, by its second word; "@" stands for any @picture.
constexpr Verb kExpectations[] = {
    {"@", Op::ExpectNode, "expect @PICTURE visible|hidden|opacity N|at X Y [±T]",
     "its node (at: the anchor, in design units)", parseExpectNode},
    {"scene", Op::ExpectScene, "expect scene CLASS", "the running screen's class",
     [](Reader& r, Command& c) { return parseName(r, c, "scene class"); }},
    {"sound", Op::ExpectSound, "expect sound \"FILE\"", "played since the last expect sound",
     [](Reader& r, Command& c) { return parseName(r, c, "sound file"); }},
    {"music", Op::ExpectMusic, "expect music playing|stopped|paused", "the music track",
     parseExpectMusic},
    {"store", Op::ExpectStore, "expect store KEY VALUE", "a value in the key-value store",
     parseExpectStore},
    {"host", Op::ExpectHost, "expect host CALL [\"ARG\" ...]", "called since the last expect host",
     parseExpectHost},
    {"text", Op::ExpectText, "expect text \"TEXT\" [visible|hidden]",
     "a label showing exactly that text", parseExpectText},
    {"link", Op::ExpectLink, "expect link \"URL\"", "opened since the last expect link",
     [](Reader& r, Command& c) { return parseName(r, c, "link"); }},
};

bool parseExpect(Reader& r, Command& c) {
    const std::string* w = r.peek();
    if (!w) return r.fail("expect what?");
    std::string kind = "@";
    // An @picture word is left unread, because parseExpectNode reads it as its target; kind then
    // stays "@" and selects that row. Any other word is consumed here as the kind.
    if (w->empty() || (*w)[0] != '@') r.word(kind, "kind");
    for (const Verb& e : kExpectations) {
        if (kind != e.name) continue;
        // Replaces the placeholder operation that the `expect` row of kVerbs has set.
        c.op = e.op;
        return e.parse(r, c);
    }
    return r.fail("unknown expectation \"" + kind + "\"");
}

// The order of the rows is the order in the printed reference. Each op is a starting value: the
// `key` and `expect` parsers may replace it.
constexpr Verb kVerbs[] = {
    {"wait", Op::Wait, "wait SECONDS", "run the game clock", parseWait},
    {"tap", Op::Tap, "tap X Y | tap @PICTURE", "a touch that begins and ends in one step",
     parseTarget},
    {"down", Op::Down, "down X Y | down @PICTURE", "a finger goes down", parseTarget},
    {"move", Op::Move, "move X Y | move @PICTURE", "the finger moves", parseTarget},
    {"up", Op::Up, "up X Y | up @PICTURE", "the finger lifts", parseTarget},
    {"cancel", Op::Cancel, "cancel X Y | cancel @PICTURE", "the system cancels the touch",
     parseTarget},
    {"touches", Op::Touches, "touches began|moved|ended|cancelled ID X Y [ID X Y ...] [px]",
     "several fingers in one event", parseTouches},
    {"drag", Op::Drag, "drag X Y|@PICTURE TO_X TO_Y [px] SECONDS", "down, moves over the time, up",
     parseDrag},
    {"key", Op::KeyBack, "key back [press|release]", "the Back key", parseKey},
    {"tilt", Op::Tilt, "tilt X [Y [Z]]", "an accelerometer sample in g", parseTilt},
    {"background", Op::Background, "background", "the game goes to the background", parseNothing},
    {"foreground", Op::Foreground, "foreground", "the game comes back", parseNothing},
    {"shot", Op::Shot, "shot FILE.png", "a picture of the frame (with --shots)", parseFileName},
    {"dump", Op::Dump, "dump FILE.json", "the whole observable state as JSON", parseFileName},
    {"expect", Op::ExpectScene, "expect ...", "a check (below); one that fails ends the run",
     parseExpect},
};

bool parseCommand(const std::vector<std::string>& words, Command& c, std::string& error) {
    Reader r(words, error);
    std::string verb;
    r.word(verb, "command");
    for (const Verb& v : kVerbs) {
        if (verb != v.name) continue;
        // Set before the parser runs, since the parser may refine it.
        c.op = v.op;
        return v.parse(r, c);
    }
    return r.fail("unknown command \"" + verb + "\"");
}

// Tells which commands may share a line through ";". Drag is not among them, although it is touch
// input, because it spreads over several steps; waits, checks and files are not input at all.
bool isInput(Op op) {
    switch (op) {
        case Op::Tap:
        case Op::Down:
        case Op::Move:
        case Op::Up:
        case Op::Cancel:
        case Op::Touches:
        case Op::KeyBack:
        case Op::KeyPress:
        case Op::KeyRelease:
        case Op::Tilt:
            return true;
        default:
            return false;
    }
}

bool parseView(Reader& r, Script& s) {
    double w = 0, h = 0;
    if (!r.num(w, "width") || !r.num(h, "height")) return false;
    // Each side must lie between 1 and 16384.
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return r.fail("bad view size");
    s.view = Size(static_cast<float>(w), static_cast<float>(h));
    return r.end();
}

bool parseSeed(Reader& r, Script& s) {
    double n = 0;
    if (!r.num(n, "seed")) return false;
    // Checked before the cast, as converting a double outside the range of uint32_t is undefined.
    // 4294967295 is the largest 32-bit value, and a double holds all of them exactly.
    if (n < 0 || n > 4294967295.0 || n != std::floor(n)) return r.fail("bad seed");
    s.seed = static_cast<uint32_t>(n);
    return r.end();
}

bool parsePreset(Reader& r, Script& s) {
    // Clearing is kept as a flag apart from the list of presets, so the script does not record
    // where among them the line stood.
    if (r.accept("clear")) {
        s.clearStore = true;
        return r.end();
    }
    Preset p;
    std::string type;
    if (!r.word(type, "type") || !r.word(p.key, "key") || !r.word(p.value, "value")) return false;
    if (type != "b" && type != "i" && type != "f" && type != "s")
        return r.fail("preset type is b, i, f or s");
    p.type = type[0];
    double v = 0;
    // The parsed number is thrown away: this only checks that the text is numeric, and the preset
    // keeps the text itself. Type s takes any text.
    if (p.type != 's' && !r.toNumber(p.value, v, "the preset value")) return false;
    s.presets.push_back(p);
    return r.end();
}

// Header lines, before any other line: the run a recording came from.
struct HeaderVerb {
    const char* name;
    const char* usage;
    const char* help;
    bool (*parse)(Reader& r, Script& s);
};

constexpr HeaderVerb kHeaders[] = {
    {"view", "view W H", "the view size the recording was made at", parseView},
    {"seed", "seed N", "the random seed of the run", parseSeed},
    {"preset", "preset clear | preset b|i|f|s KEY VALUE",
     "empty the store / set a value before the launch", parsePreset},
};

// True when the line was a header line (or failed as one); `handled` says whether it was one.
bool parseHeader(const std::vector<std::string>& words, Script& s, std::string& error,
                 bool& handled) {
    Reader r(words, error);
    for (const HeaderVerb& h : kHeaders) {
        // Needs at least one word; parseScript() skips empty lines before calling this.
        if (words[0] != h.name) continue;
        handled = true;
        // Steps over the header word, so that the parser starts at its first argument.
        r.accept(h.name);
        return h.parse(r, s);
    }
    // Not a header and not an error: parseScript() goes on to read the line as commands.
    handled = false;
    return true;
}

// One reference line: the usage, then its help from a fixed column (or on a line of its own
// when the usage is longer).
std::string referenceLine(const char* usage, const char* help) {
    constexpr size_t kColumn = 44;
    std::string head = std::string("  ") + usage;
    // A usage that fills all 44 columns also moves its help to the next line, as no space would be
    // left between them. "  wait SECONDS" is 14 characters and gets 30 spaces.
    if (head.size() < kColumn)
        head.resize(kColumn, ' ');
    else
        head += "\n" + std::string(kColumn, ' ');
    return head + help + "\n";
}

}  // namespace

// Clears `words` first; after a false return it holds the words found before the open quote.
bool splitWords(const std::string& line, std::vector<std::string>& words) {
    words.clear();
    size_t i = 0, n = line.size();
    while (i < n) {
        char ch = line[i];
        // The carriage return counts as a space, so files with CRLF line ends read the same.
        if (ch == ' ' || ch == '\t' || ch == '\r') {
            ++i;
        } else if (ch == '#') {
            // Reached only where a word would start. A '#' inside one, as in "@a.png#2", is taken
            // by the plain word branch below.
            break;
        } else if (ch == ';') {
            words.push_back(";");
            ++i;
        } else if (ch == '"') {
            std::string w;
            ++i;
            bool closed = false;
            while (i < n) {
                // A backslash takes the next character as it is, whatever it is: \" gives a quote
                // and \n gives the letter n.
                if (line[i] == '\\' && i + 1 < n) {
                    w += line[i + 1];
                    i += 2;
                } else if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    w += line[i++];
                }
            }
            if (!closed) return false;
            // Pushed even when empty, so "" is a way to write an empty value.
            words.push_back(w);
        } else {
            size_t start = i;
            // A semicolon ends a plain word without a space: "tap 1 2;up 1 2" splits into seven
            // words. A quote in the middle of a plain word is an ordinary character.
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != ';')
                ++i;
            words.push_back(line.substr(start, i - start));
        }
    }
    return true;
}

// The counterpart of the quoted branch in splitWords(): it escapes the two characters that have a
// meaning there, so a"b becomes "a\"b".
std::string quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string number(double v) {
    char buf[40];
    // Nine significant digits are enough to tell any two floats apart: 0.1f is written as
    // 0.100000001 and reads back as the same float.
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

std::string scriptReference() {
    std::string text =
        "Script lines (--script, --replay, --record): one command a line, `#` starts a comment,\n"
        "input commands joined by `;` share a step. Points are design units (1024x768, origin\n"
        "bottom left) unless followed by px; @PICTURE is the first visible node showing the\n"
        "picture, @PICTURE#K the k-th.\n";
    // Built from the same tables that the parser searches, so the help follows them when a row
    // changes.
    for (const Verb& v : kVerbs) text += referenceLine(v.usage, v.help);
    text += "Checks:\n";
    for (const Verb& e : kExpectations) text += referenceLine(e.usage, e.help);
    text += "Header lines (before the first command):\n";
    for (const HeaderVerb& h : kHeaders) text += referenceLine(h.usage, h.help);
    return text;
}

// Works line by line: split into words, try the line as a header, otherwise cut it at each ";" and
// parse the parts as commands. On failure it fills `error` and returns nullopt, dropping what was
// read so far.
std::optional<Script> parseScript(const std::string& file, const std::string& text,
                                  ParseError& error) {
    Script s;
    s.file = file;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    bool inHeader = true;
    std::vector<std::string> words;
    // Captures lineNo by reference, so the message carries the line being read at the time of the
    // failure.
    auto fail = [&](const std::string& why) {
        error.message = file + ":" + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        // A NUL would end the line early for anything reading it as C text.
        if (raw.find('\0') != std::string::npos) return fail("a NUL byte in the line");
        if (!splitWords(raw, words)) return fail("unclosed quote");
        if (words.empty()) continue;
        std::string why;
        bool header = false;
        if (!parseHeader(words, s, why, header)) return fail(why);
        if (header) {
            if (!inHeader) return fail("\"" + words[0] + "\" belongs before the first command");
            continue;
        }
        // From the first command on, a header line is an error; blank and comment lines do not end
        // the header.
        inHeader = false;
        Line line;
        line.number = lineNo;
        std::vector<std::string> part;
        // Runs one past the last word, so that the end of the line closes the last command just as
        // a ";" does. "down 1 2 ; up 1 2" gives two commands, the second one closed at i ==
        // words.size().
        for (size_t i = 0; i <= words.size(); ++i) {
            if (i < words.size() && words[i] != ";") {
                part.push_back(words[i]);
                continue;
            }
            // Catches a ";" at the start or end of the line and two in a row.
            if (part.empty()) return fail("empty command around \";\"");
            Command c;
            if (!parseCommand(part, c, why)) return fail(why);
            line.commands.push_back(std::move(c));
            part.clear();
        }
        // A command alone on its line may be of any kind; the rule concerns only those that share
        // a step.
        if (line.commands.size() > 1) {
            for (const Command& c : line.commands)
                if (!isInput(c.op))
                    return fail("only touch, key and tilt commands join with \";\"");
        }
        s.lines.push_back(std::move(line));
    }
    return s;
}

}  // namespace tc::script
