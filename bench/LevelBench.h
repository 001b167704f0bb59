// What the level benchmarks share: the headless driver at the view they measure in, the timing
// of one step, the least time of each step over the runs (the same steps every run, seeded, so
// a step the machine disturbed does not count) and the figures they print: the heaviest step,
// the 99.9th percentile and the mean, with the step that builds the mini-game offer (pictures
// and the sparkle loaded) reported apart from the level's own.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/HeadlessDriver.h"

namespace tc {
class Scene;
}

namespace bench {

constexpr int kRuns = 7;
constexpr tc::Size kView{1366, 768};
// Steps timed after the offer shows, with the offer on screen.
constexpr int kStepsUnderOffer = 600;

// The content folder: the command line's first argument, or the content this build made.
std::string contentFolder(int argc, char** argv);
// The driver's options: the benchmarks' view and the content folder.
tc::HeadlessDriver::Options levelOptions(const std::string& content);
// Forgets the panel of an earlier run, computes the scale factors for kView and runs the scene
// that `createScene` makes.
void runLevel(tc::HeadlessDriver& driver, tc::Scene* (*createScene)());

// Runs `fn` and appends how long it took, in microseconds.
template <class Fn>
void timeStep(std::vector<double>& us, Fn&& fn) {
    auto t0 = std::chrono::steady_clock::now();
    fn();
    us.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
}
// Times a drag as the tests make it: the finger down at `from`, then 20 moves on the way to
// `to` while `held` holds (once the level has taken the thing the moves stop); stays down.
void timeDrag(tc::HeadlessDriver& driver, std::vector<double>& us, tc::Vec2 from, tc::Vec2 to,
              const std::function<bool()>& held);

// One play's step times and which of them built the offer. No times: the play did not reach
// the offer.
struct Play {
    std::vector<double> us;
    std::size_t offerStep = 0;
};
// Plays the level to the mini-game offer, ten minutes of steps at the most: at each step
// `answer` may answer a hint as a child does, timing its touches with timeStep, and says
// whether it did; if not, one engine step is timed. Then kStepsUnderOffer steps under the
// offer are timed.
Play playToOffer(tc::HeadlessDriver& driver,
                 const std::function<bool(std::vector<double>& us)>& answer);
// Plays `runs` times and keeps each step's least time; the first play gives the steps and the
// offer's step. A first play with no times ends the runs and is returned as it is.
Play leastOver(int runs, const std::function<Play()>& play);

struct Figures {
    std::vector<double> us;  // the step times without the offer's step
    double mean = 0, p999 = 0, heaviest = 0, offer = 0;
    std::size_t heaviestStep = 0;
};
Figures figuresOf(Play play);
// "<level> level at WxH, N runs, S steps", the update figures and the offer's step.
void printFigures(const char* level, const Figures& f);
// Prints the figures of a level's best play, or says that the play did not reach the offer;
// returns the exit code.
int report(const char* level, const Play& best);
// A level benchmark's whole run: the best of kRuns plays of the content folder, reported.
int levelMain(const char* level, int argc, char** argv,
              const std::function<Play(const std::string& content)>& play);

}  // namespace bench
