// The plan, the milestones and the patience of the autoplayer; see Autoplayer.h. The screens
// are played in AutoplayScreens.cpp and AutoplayMiniGames.cpp.
#include "testkit/autoplay/Autoplayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

#include "engine/scene/Director.h"

namespace tc::autoplay {

namespace {

// What each screen is to the plan: a site's level or a mini game (by the game's screen names).
struct ScreenRole {
    const char* screen;
    const char* game;  // the mini game's name in a plan; "" for a level
};
// clang-format off
constexpr ScreenRole kScreenRoles[] = {
    {"MakingRode", ""},
    {"WallBuild", ""},
    {"bridge", ""},
    {"buildingMakeing", ""},
    {"CatchMini", "catch"},
    {"SortingMini", "sort"},
};
// clang-format on

const ScreenRole* roleOf(const std::string& screen) {
    // A screen outside the table, such as the title or the site selection, gives null, so callers
    // test the pointer before reading `game`.
    for (const ScreenRole& r : kScreenRoles)
        if (screen == r.screen) return &r;
    return nullptr;
}

}  // namespace

// A time too long for the buffer is cut short by snprintf instead of running past it.
std::string seconds(double t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", t);
    return text;
}

// The list is cleared first and filled as names are checked, so on failure it still holds the good
// names before the bad one: "road,foo" leaves "road". A name given twice stays in twice.
bool parseSites(const std::string& text, std::vector<std::string>& sites, std::string& error) {
    sites.clear();
    if (text == "all") {
        sites.assign(std::begin(kAllSites), std::end(kAllSites));
        return true;
    }
    size_t start = 0;
    // The `<=` lets an empty piece at the very end be looked at: for "road," the second round
    // starts at 5, the text's length, takes "" and rejects it. An empty text fails the same way.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        // Without a further comma the count passed is npos, which takes the rest of the text.
        std::string name = text.substr(start, comma == std::string::npos ? comma : comma - start);
        bool known = false;
        for (const char* s : kAllSites) known = known || name == s;
        if (!known) {
            error =
                "--autoplay wants sites from road,wall,bridge,building,catch,sort (or all), "
                "not \"" +
                name + "\"";
            return false;
        }
        sites.push_back(name);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return true;
}

// `options` is moved from here, so the finger takes its sink from `options_`; that works because
// `options_` is declared before `finger_` in the class and is therefore built first.
Autoplayer::Autoplayer(Director& director, Options options, std::ostream& out, std::ostream& err)
    : director_(director),
      options_(std::move(options)),
      out_(out),
      err_(err),
      finger_(director, options_.sink) {
    // Patience counts from the moment the player is made, even if the game has already run for a
    // while.
    lastAdvance_ = director_.gameTime();
}

// Past the end of the plan a static name stands in, so that messages still have a prefix and the
// returned reference stays valid.
const std::string& Autoplayer::site() const {
    static const std::string kNone = "autoplay";
    return siteIndex_ < options_.sites.size() ? options_.sites[siteIndex_] : kNone;
}

bool Autoplayer::isGameSite() const {
    return site() == "catch" || site() == "sort";
}

// A level has "" as its game name, so for it, as for a screen without a role, the screen's own
// name is returned.
std::string Autoplayer::gameName() const {
    const ScreenRole* role = roleOf(sight_.screen());
    return role && *role->game ? role->game : sight_.screen();
}

// The time shown is `now_`, as set at the start of the current step. Flushing makes the line
// appear while the run is still going.
void Autoplayer::milestone(const std::string& what) {
    out_ << site() << ": " << what << " at " << seconds(now_) << "\n" << std::flush;
    progress();
}

// Stuck is final: beforeStep() returns at once from then on, so the finger has to be lifted here
// or it would stay down.
void Autoplayer::giveUp(const std::string& why) {
    finger_.up();
    status_ = Status::Stuck;
    err_ << "autoplay: " << site() << ": " << why << " at " << seconds(now_) << " (screen "
         << (sight_.screen().empty() ? "none" : sight_.screen()) << ")\n";
    if (options_.verbose) {
        // What it saw last, for finding out why.
        for (const Thing& t : sight_.things())
            err_ << "  " << (t.text.empty() ? t.picture : "\"" + t.text + "\"")
                 << (t.name.empty() ? "" : " [" + t.name + "]") << " at " << t.box.midX() << " "
                 << t.box.midY() << " size " << t.box.size.width << " x " << t.box.size.height
                 << "\n";
    }
    err_ << std::flush;
}

// The order matters: the clock is read before anything that uses `now_`, both time limits are
// checked before the transition test so that an endless fade still runs into them, and a new
// screen is noticed before it is played so that no state of the old one is carried over.
Autoplayer::Status Autoplayer::beforeStep() {
    if (status_ != Status::Playing) return status_;
    now_ = director_.gameTime();
    // An empty plan still gets one site's allowance. With the default of 1800 s, the six sites of
    // `all` get 10800 s.
    double limit = options_.secondsPerSite * double(std::max<size_t>(1, options_.sites.size()));
    if (now_ > limit) {
        giveUp("the plan took more than " + seconds(limit));
        return status_;
    }
    if (now_ - lastAdvance_ > options_.patienceSeconds) {
        giveUp("nothing advanced for " + seconds(options_.patienceSeconds));
        return status_;
    }
    // Input is ignored while one screen fades into the next; a child waits for the new one.
    if (director_.isInTransition()) return status_;
    sight_.look(director_);
    noticeScreen();
    noticeCounts();
    // The first of these to return true ends the step, so the screen below is not played in it and
    // gets no touch of its own.
    if (closePopups() || playDonePopup() || playOffer()) return status_;
    // How each screen is played; a screen not listed is watched until something advances.
    struct ScreenPlay {
        const char* screen;
        void (Autoplayer::*play)();
    };
    static constexpr ScreenPlay kPlays[] = {
        {"MainScreen", &Autoplayer::playTitle},
        {"LevelSelect", &Autoplayer::playSelection},
        {"MakingRode", &Autoplayer::playRoad},
        {"CatchMini", &Autoplayer::playCatch},
        {"SortingMini", &Autoplayer::playSort},
        {"buildingMakeing", &Autoplayer::playBuilding},
        {"WallBuild", &Autoplayer::playWall},
        {"bridge", &Autoplayer::playBridge},  // the bridge level
    };
    for (const ScreenPlay& p : kPlays)
        if (sight_.screen() == p.screen) (this->*p.play)();
    return status_;
}

void Autoplayer::noticeScreen() {
    const Scene* scene = director_.getRunningScene();
    if (scene == lastScene_) return;
    lastScene_ = scene;
    progress();
    // The finger is lifted before the drag is forgotten; a touch begun on the old screen must not
    // go on into the new one.
    finger_.up();
    drag_ = {};
    holdingBox_ = false;
    doneSeen_ = false;
    rest_.clear();
    // The keys are nodes of the old scene, so they mean nothing in the new one.
    counts_.clear();
    const std::string& screen = sight_.screen();
    const ScreenRole* role = roleOf(screen);
    // Only an arrival after home was pressed is a milestone; reaching the selection in another way
    // prints nothing.
    if (screen == "LevelSelect" && homePressed_) {
        homePressed_ = false;
        milestone("back at the site selection");
    } else if (role && !*role->game) {
        // These are reset when a level starts and not when a mini game does, so they last through
        // the game that follows the level.
        offerSeen_ = false;
        hints_ = 0;
        hintWasShown_ = false;
        hintTries_ = 0;
        milestone(isGameSite() ? std::string(kOfferSite) + " level started" : "level started");
    } else if (role) {
        milestone(std::string(role->game) + " game started");
    }
}

// A count ("12/30" caught, "3/10" left for a box) or a clock ("02:59") changing on screen is
// progress too: a mini game may take minutes between milestones, and a countdown that runs
// ends the game with its popup.
void Autoplayer::noticeCounts() {
    for (const Thing& t : sight_.things()) {
        if (t.text.empty()) continue;
        // The first sight of a label only records its text; a later change, say "12/30" to
        // "13/30", counts as progress.
        auto [it, fresh] = counts_.try_emplace(t.node, t.text);
        if (!fresh && it->second != t.text) {
            it->second = t.text;
            progress();
        }
    }
}

// Each look is compared with the one before, not with the first. A thing that stops moving needs
// one look to settle the point and then `steps` more: with 10, the count goes from 0 to 10 over
// eleven looks. A jump of a pixel or more in either direction starts again from 0.
bool Autoplayer::atRest(const std::string& key, Vec2 point, int steps) {
    auto& [last, count] = rest_[key];
    if (std::fabs(point.x - last.x) < 1 && std::fabs(point.y - last.y) < 1)
        ++count;
    else
        count = 0;
    last = point;
    return count >= steps;
}

void Autoplayer::tap(Vec2 at, double thenWait) {
    finger_.tap(at);
    wait(thenWait);
}

// Counts on the change from shown to gone, so it has to be told on steps without a hint as well.
void Autoplayer::noticeHint(bool shown) {
    if (hintWasShown_ && !shown) {
        ++hints_;
        progress();
        if (options_.verbose)
            milestone("hint " + std::to_string(hints_) + " answered" +
                      (hintTries_ > 1 ? " after " + std::to_string(hintTries_) + " touches" : ""));
        // Cleared only after the message above has read it.
        hintTries_ = 0;
    }
    hintWasShown_ = shown;
}

void Autoplayer::startDrag(Vec2 from, Vec2 to, int steps) {
    drag_ = {};
    drag_.on = true;
    drag_.from = from;
    drag_.to = to;
    drag_.steps = steps;
    finger_.down(from);
}

void Autoplayer::moveAlongDrag() {
    // The cast keeps this from being an integer division, which would give 0 until the last step.
    // Step 5 of 20 gives 0.25, a quarter of the way. `steps` must not be 0.
    float f = static_cast<float>(drag_.step) / static_cast<float>(drag_.steps);
    finger_.move(drag_.from + (drag_.to - drag_.from) * f);
}

void Autoplayer::endDrag() {
    finger_.up();
    drag_ = {};
}

// Call it once per step while the drag is on. Losing the target ends the drag without a wait, so
// the next touch may follow at once.
void Autoplayer::dragTowards(const Thing* target, double retrySeconds) {
    if (drag_.step > 0 && !target) {
        endDrag();
        return;
    }
    // The end is fixed on the first step; if there is no target yet, the one given to startDrag()
    // stays.
    if (drag_.step == 0 && target) drag_.to = target->centre();
    // With 20 steps, calls 1 to 20 move, the last exactly onto the end, and call 21 lets go, which
    // keeps the last move and the release in separate steps.
    if (++drag_.step > drag_.steps) {
        endDrag();
        wait(retrySeconds);
        return;
    }
    moveAlongDrag();
}

void Autoplayer::gameEnded() {
    // A plan that is already done or stuck keeps its status.
    if (status_ == Status::Playing) giveUp("the game ended");
}

int runAsFastAsPossible(Director& director, Autoplayer& player) {
    // The player goes first so that its touch is queued before the step that handles it.
    while (!director.hasEnded() && player.beforeStep() == Autoplayer::Status::Playing)
        director.step();
    if (director.hasEnded()) player.gameEnded();
    return player.status() == Autoplayer::Status::Done ? 0 : 1;
}

}  // namespace tc::autoplay
