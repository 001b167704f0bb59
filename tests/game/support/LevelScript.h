// A level's play script: the stages a player answers in play order, each knowing how its hint
// is answered and how long the stage takes, so that a play-through can check every stage's time.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>

namespace game::test {

// How the player answers a stage's hint.
enum class Answer { Tap, Drag };

struct ScriptStage {
    const char* name;
    Answer answer;
    // From the answer to the next hint (or the offer): the moves and waits of the stage and the
    // animation lengths of the level's test data.
    double seconds;
};

// Answers the first `count` stages of `script` the way a player follows the hints: waits for
// each hint (`untilHint` steps until one shows and says whether it did), then taps or drags as
// the stage says.
template <class UntilHint, class Tap, class Drag>
void playScript(const ScriptStage* script, size_t count, UntilHint untilHint, Tap tap, Drag drag) {
    ASSERT_TRUE(untilHint());
    for (size_t i = 0; i < count; ++i) {
        if (script[i].answer == Answer::Tap)
            tap();
        else
            drag();
        ASSERT_TRUE(untilHint()) << script[i].name;
    }
}

}  // namespace game::test
