// Input scripts and recordings: the text format the executable runs with --script and --replay
// and writes with --record. One command a line; `#` at the start of a word begins a comment;
// several input commands joined by `;` on one line happen in the same step. Points are design
// units (1024 x 768, origin bottom left) unless followed by `px` (view pixels, origin bottom
// left). `@file.png` is the first visible node showing that picture, `@file.png#k` the k-th
// (counting from 1, in drawing order). The commands, checks and header lines are the tables of
// Script.cpp; scriptReference() lists them (it is the second half of `tinycrew --help`).
//
// Every input line (all its `;` parts together) is delivered in one step, and the line then
// runs that step; `wait` runs steps; `background`, `foreground`, `expect`, `shot` and `dump`
// take no time. A `drag` takes a step to go down, one step per move over its time, and one
// step to go up.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/events/EventDispatcher.h"

namespace tc::script {

// Where a touch lands: a point, or the centre of a node showing a picture.
struct Target {
    std::string picture;  // non-empty: a node showing it
    int index = 1;        // the k-th such node
    Vec2 point;           // otherwise this point
    bool pixels = false;  // point in view pixels instead of design units
};

struct Finger {
    int id = 0;
    Vec2 point;
};

enum class Op {
    Wait,
    Tap,
    Down,
    Move,
    Up,
    Cancel,
    Touches,
    Drag,
    KeyBack,
    KeyPress,
    KeyRelease,
    Tilt,
    Background,
    Foreground,
    Shot,
    Dump,
    ExpectScene,
    ExpectNode,
    ExpectSound,
    ExpectMusic,
    ExpectStore,
    ExpectHost,
    ExpectText,
    ExpectLink,
};

struct Command {
    Op op = Op::Wait;
    double seconds = 0;  // wait, drag
    Target target;       // tap, down, move, up, cancel, drag (start), expect @
    Vec2 to;             // drag destination (design units unless toPixels)
    bool toPixels = false;
    TouchPhase phase = TouchPhase::Began;  // touches
    std::vector<Finger> fingers;           // touches
    bool fingersInPixels = false;
    double tilt[3] = {0, 0, 0};
    std::string name;               // shot/dump file, scene class, sound, music state, store
                                    // key, host call, text, link, node check kind
    std::vector<std::string> args;  // host arguments; store value; node check values
    double value = 0;               // opacity, at x
    double value2 = 0;              // at y
    double tolerance = 1;           // at
};

// One line: the commands that share a step.
struct Line {
    int number = 0;
    std::vector<Command> commands;
};

struct Preset {
    char type = 'b';  // b, i, f, s
    std::string key, value;
};

struct Script {
    std::string file;
    std::optional<Size> view;
    std::optional<uint32_t> seed;
    bool clearStore = false;
    std::vector<Preset> presets;
    std::vector<Line> lines;
};

struct ParseError {
    std::string message;  // "file:line: reason"
};

// Parses a whole script; the first error stops it (nothing is run from a broken script).
std::optional<Script> parseScript(const std::string& file, const std::string& text,
                                  ParseError& error);
// Every command, check and header line with its usage and meaning, one a line.
std::string scriptReference();
// Splits a line into words: whitespace separated, "quoted words" with \" and \\ inside, `;`
// as a word of its own, a word starting with `#` ends the line. False for an open quote.
bool splitWords(const std::string& line, std::vector<std::string>& words);
// Quotes a word for a script line.
std::string quote(const std::string& text);
// A number for a script line that reads back to the same float.
std::string number(double v);

}  // namespace tc::script
