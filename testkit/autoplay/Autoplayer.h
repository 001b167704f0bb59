// `tinycrew --autoplay SITES`: a player that plays the game by itself like an attentive child.
// It looks at what is on screen (Sight), waits until what it wants to touch has come to rest,
// and touches it with one finger (Finger): the play button, a site, the hint hand in a level,
// the asphalt bucket onto the mixer truck, the wall's bricks, trowel, paint tin and roller
// (AutoplayWall.cpp), the offer's yes, the box under the falling objects,
// the belt's objects into their boxes, home on the completion popup (replay after a loss).
//
// For each site of the plan: from the site selection it opens the site, completes the level,
// answers the offer with yes, wins the mini game it is given and goes home. `catch` and `sort`
// in the plan keep doing rounds (on kOfferSite) until that mini game has been won once in the
// run. One line per milestone goes to the output ("road: offer shown at 312.4 s"). When nothing
// advances for a while (no milestone, no scene change, no hint answered, no count or clock on
// screen changing) it gives up, naming the site and the game time.
//
// It is driven from outside, one call before every step, so the same player runs headless as
// fast as the machine allows and in a window at real speed.
#pragma once

#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "testkit/autoplay/Finger.h"
#include "testkit/autoplay/Sight.h"

namespace tc {
class Director;
class Scene;
}  // namespace tc

namespace tc::autoplay {

// The sites a plan may name, in the order `all` plays them.
inline constexpr const char* kAllSites[] = {"road", "wall", "bridge", "building", "catch", "sort"};
// The site whose level the rounds for `catch` and `sort` are played on.
inline constexpr const char* kOfferSite = "wall";

// "road,catch" or "all" into the list of sites; false with a reason for an unknown name or an
// empty list.
bool parseSites(const std::string& text, std::vector<std::string>& sites, std::string& error);

class Autoplayer {
public:
    enum class Status { Playing, Done, Stuck };

    struct Options {
        std::vector<std::string> sites;
        // Also print every hint answered.
        bool verbose = false;
        // Game seconds without any advance before giving up.
        double patienceSeconds = 60;
        // Mini games one site may take (lost ones are replayed) before giving up.
        int maxRounds = 20;
        // Game seconds the whole plan may take, per site in it, whatever happens on the way
        // (the patience above restarts with every advance, so it alone bounds nothing).
        double secondsPerSite = 1800;
        // Where its touches go (a recorder on the way to the director); null: straight into
        // the director's queue.
        InputSink* sink = nullptr;
    };

    Autoplayer(Director& director, Options options, std::ostream& out, std::ostream& err);

    // Looks at the screen and queues at most one input event for the coming step. Call it before
    // every step; once it returns Done or Stuck it does nothing more.
    Status beforeStep();
    Status status() const { return status_; }
    // The game ended (the window closed, the host quit) before the plan was done: stuck.
    void gameEnded();

private:
    // ---- the plan (Autoplayer.cpp) ----
    const std::string& site() const;
    bool isGameSite() const;
    void milestone(const std::string& what);
    void progress() { lastAdvance_ = now_; }
    void noticeScreen();
    void noticeCounts();
    void giveUp(const std::string& why);

    // ---- screens and popups (AutoplayScreens.cpp) ----
    bool playOffer();
    // Boards over a screen that a child opened by chance (the grown-up check, the information
    // board, the title's exit question): close them and go on playing.
    bool closePopups();
    bool playDonePopup();
    void playTitle();
    void playSelection();
    void playRoad();
    Vec2 answerTo(Vec2 hand);
    // ---- the building level (AutoplayBuilding.cpp) ----
    void playBuilding();

    // ---- the wall (AutoplayWall.cpp) ----
    void playWall();
    void chooseWallColour();
    void continueWallGesture();
    void carryWallBrick();
    void useWallTrowel();
    void rubWallRoller();
    void endWallGesture();

    // ---- the bridge (AutoplayBridge.cpp) ----
    void playBridge();

    // ---- mini games (AutoplayMiniGames.cpp) ----
    void playCatch();
    void playSort();
    void carryToBox();

    // ---- looking and touching ----
    // True once `key`'s point has stayed within a pixel for `steps` looks in a row.
    bool atRest(const std::string& key, Vec2 point, int steps);
    bool ready() const { return now_ >= nextTouch_; }
    void wait(double seconds) { nextTouch_ = now_ + seconds; }
    void tap(Vec2 at, double thenWait);
    // A hint that went away was answered: counts it, and that is progress.
    void noticeHint(bool shown);

    // ---- drags ----
    // Puts the finger down at `from` for a drag of `steps` moves on the way to `to`.
    void startDrag(Vec2 from, Vec2 to, int steps);
    // Moves the finger to where the drag's step has got to on its way.
    void moveAlongDrag();
    // Lifts the finger and forgets the drag.
    void endDrag();
    // One step of carrying a held thing to `target`, the place the level shows for it (taken as
    // the drag's end on its first step): lets go once the target has gone after the first step
    // (the level took the thing), or at the end of the way and then waits `retrySeconds`.
    void dragTowards(const Thing* target, double retrySeconds);
    std::string gameName() const;

    Director& director_;
    Options options_;
    std::ostream& out_;
    std::ostream& err_;
    Sight sight_;
    Finger finger_;
    Status status_ = Status::Playing;
    double now_ = 0;
    double nextTouch_ = 0;
    double lastAdvance_ = 0;

    // Where the plan is.
    size_t siteIndex_ = 0;
    int rounds_ = 0;
    bool roundDone_ = false;
    bool homePressed_ = false;
    bool offerSeen_ = false;
    bool doneSeen_ = false;
    double doneSeenAt_ = 0;
    int hints_ = 0;
    bool hintWasShown_ = false;
    int hintTries_ = 0;
    std::map<std::string, double> wonAt_;
    std::map<std::string, std::string> wonDuring_;

    // What was seen before.
    const Scene* lastScene_ = nullptr;
    std::map<std::string, std::pair<Vec2, int>> rest_;
    std::map<const Node*, std::string> counts_;

    // A drag under way (the bucket, a belt object): where it goes and how far it has got.
    struct Drag {
        bool on = false;
        Vec2 from, to;
        int step = 0, steps = 0;
        std::string name;  // a belt object's category
        bool sweeping = false;
        float sweepBy = 0;  // how far along the box's top to sweep
    } drag_;
    // The catching box is held.
    bool holdingBox_ = false;

    // The wall: the gesture under way, where the splashes were seen (the roller paints there),
    // and the colour choice, seeded by the run's seed.
    struct WallPlay {
        enum Mode { None, Brick, Trowel, Roller } mode = None;
        const Scene* scene = nullptr;
        const Node* tool = nullptr;
        Vec2 from, spot;
        int moves = 0;
        bool throwing = false;
        // In the order first seen (the drawing order), so that every run rubs alike.
        std::vector<std::pair<const Node*, Vec2>> splashes;
        bool seeded = false;
        std::minstd_rand rng;
    } wall_;
};

// "312.4 s": game time as milestones show it.
std::string seconds(double t);

// Runs the player on the director step after step, as fast as the machine allows, until it is
// done or stuck (or the game ends); the exit code: 0 done, 1 otherwise.
int runAsFastAsPossible(Director& director, Autoplayer& player);

}  // namespace tc::autoplay
