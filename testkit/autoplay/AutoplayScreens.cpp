// The autoplayer on the title, the site selection, the levels and the two popups that end a
// stretch of play; see Autoplayer.h. Each level adds its own play here: what its hints look like
// and how a child answers them.
#include <algorithm>
#include <string>

#include "engine/scene/Node.h"
#include "testkit/autoplay/Autoplayer.h"

namespace tc::autoplay {

namespace {

// The site buttons of the site selection, by the plan's names.
struct SiteButton {
    const char* site;
    const char* picture;
};
constexpr SiteButton kSiteButtons[] = {
    {"road", "BT_selection3.png"},
    {"wall", "BT_selection2.png"},
    {"bridge", "BT_selection1.png"},
    {"building", "BT_selection4.png"},
};

const char* buttonOf(const std::string& site) {
    for (const SiteButton& b : kSiteButtons)
        if (site == b.site) return b.picture;
    return nullptr;
}

// Looks a child takes before touching something that has come to rest.
constexpr int kRestSteps = 10;
constexpr double kRetrySeconds = 1.0;
// The asphalt bucket's trip to where the hand points.
constexpr int kDragSteps = 30;

// A thing showing `picture` whose parent shows `parentPicture`.
const Thing* findIn(const Sight& sight, const std::string& picture,
                    const std::string& parentPicture) {
    for (const Thing& t : sight.things()) {
        if (t.picture != picture) continue;
        const Thing* parent = sight.of(t.node->getParent());
        if (parent && parent->picture == parentPicture) return &t;
    }
    return nullptr;
}

// A child of `parent` on screen showing `picture`.
const Thing* childShowing(const Sight& sight, const Node* parent, const std::string& picture) {
    for (const Thing& t : sight.things())
        if (t.picture == picture && t.node->getParent() == parent) return &t;
    return nullptr;
}

}  // namespace

// ---- the popups ----

bool Autoplayer::playOffer() {
    const Thing* yes = findIn(sight_, "BT_Yes.png", "Alert_mini_game.png");
    if (!yes || yes->box.size.width < 1) return false;
    if (!offerSeen_) {
        offerSeen_ = true;
        milestone("offer shown");
    }
    if (atRest("offer", yes->centre(), kRestSteps) && ready()) tap(yes->centre(), kRetrySeconds);
    return true;
}

bool Autoplayer::closePopups() {
    // Boards a player closes to get on with the play, and the button that closes each.
    struct Closing {
        const char* board;
        const char* button;
    };
    static constexpr Closing kClosings[] = {
        {"grownup_board.png", "BT_Close.png"},
        {"social_media_alert.png", "BT_Close.png"},
        {"Alert_Exit2.png", "BT_No.png"},
    };
    for (const Closing& c : kClosings) {
        const Thing* button = findIn(sight_, c.button, c.board);
        if (!button) continue;
        if (atRest(c.board, button->centre(), kRestSteps) && ready())
            tap(button->centre(), kRetrySeconds);
        return true;
    }
    return false;
}

bool Autoplayer::playDonePopup() {
    const Thing* won = sight_.find("complete_note1.png");
    const Thing* note = won ? won : sight_.find("complete_note2.png");
    if (!note) return false;
    if (finger_.isDown()) {
        finger_.up();
        drag_ = {};
        holdingBox_ = false;
        return true;
    }
    std::string game = gameName();
    if (!doneSeen_) {
        doneSeen_ = true;
        if (won && !wonAt_.count(game)) {
            wonAt_[game] = now_;
            wonDuring_[game] = site();
        }
        bool siteDone = won && (!isGameSite() || wonAt_.count(site()));
        if (!won)
            milestone(game + " game lost, playing it again");
        else if (game == site())
            milestone("won");
        else if (isGameSite())
            milestone(game + " game won, another round for the " + site() + " game");
        else
            milestone(game + " game won");
        if (!siteDone && ++rounds_ >= options_.maxRounds) {
            giveUp("no win in " + std::to_string(options_.maxRounds) + " mini games");
            return true;
        }
        // A moment to look at the stars before pressing a button.
        wait(kRetrySeconds);
    }
    if (!ready()) return true;
    const char* button = won ? "BT_Home.png" : "BT_Replay.png";
    const Thing* press = childShowing(sight_, note->node->getParent(), button);
    if (!press) return true;
    roundDone_ = won && (!isGameSite() || wonAt_.count(site()));
    homePressed_ = won;
    tap(press->centre(), kRetrySeconds);
    return true;
}

// ---- the title and the site selection ----

void Autoplayer::playTitle() {
    const Thing* play = sight_.find("play.png");
    if (play && atRest("play", play->centre(), kRestSteps) && ready())
        tap(play->centre(), kRetrySeconds);
}

void Autoplayer::playSelection() {
    if (roundDone_) {
        roundDone_ = false;
        rounds_ = 0;
        ++siteIndex_;
    }
    // A mini game won in an earlier round needs no round of its own.
    while (siteIndex_ < options_.sites.size() && isGameSite() && wonAt_.count(site())) {
        out_ << site() << ": won at " << seconds(wonAt_[site()]) << " (in the "
             << wonDuring_[site()] << " round)\n";
        ++siteIndex_;
    }
    if (siteIndex_ >= options_.sites.size()) {
        milestone("all done");
        status_ = Status::Done;
        return;
    }
    const char* button = buttonOf(isGameSite() ? kOfferSite : site());
    const Thing* b = button ? sight_.find(button) : nullptr;
    if (b && atRest(button, b->centre(), kRestSteps) && ready()) tap(b->centre(), kRetrySeconds);
}

// ---- the levels ----

// The road level shows a hand on the machine that takes the next tap, and a hand over the
// asphalt bucket while it waits to be dragged onto the mixer truck.
void Autoplayer::playRoad() {
    std::vector<const Thing*> hands = sight_.startingWith("Indication_Hand_Anim_");
    const Thing* dragHint = sight_.find("Indication_Hand.png");
    const Thing* bucket = sight_.find("road_asphalt.png");
    bool hintShown = !hands.empty() || dragHint;
    if (drag_.on) {
        // The bucket, once held, goes to where the hand points; the hand goes when it is taken.
        dragTowards(dragHint, kRetrySeconds);
        return;
    }
    noticeHint(hintShown);
    if (!hintShown) return;
    if (!hands.empty()) {
        Vec2 at = hands.front()->centre();
        if (atRest("hand", at, kRestSteps) && ready()) tap(answerTo(at), kRetrySeconds);
    } else if (bucket && atRest("bucket", bucket->centre(), kRestSteps) && ready()) {
        startDrag(bucket->centre(), bucket->centre(), kDragSteps);
    }
}

// Where to touch for the hand at `hand`: first the hand itself; when that does nothing, the
// machines nearest to it in turn, as a child taps the truck the hand stands beside.
Vec2 Autoplayer::answerTo(Vec2 hand) {
    int attempt = hintTries_++;
    std::vector<const Thing*> figures;
    for (const Thing& t : sight_.things())
        if (t.figure && t.box.size.width > 0) figures.push_back(&t);
    if (attempt == 0 || figures.empty()) return hand;
    auto distance = [hand](const Thing* t) {
        Vec2 gap = gapTo(t->box, hand);
        return gap.x * gap.x + gap.y * gap.y;
    };
    std::stable_sort(figures.begin(), figures.end(),
                     [&](const Thing* a, const Thing* b) { return distance(a) < distance(b); });
    return figures[static_cast<size_t>(attempt - 1) % figures.size()]->centre();
}

}  // namespace tc::autoplay
