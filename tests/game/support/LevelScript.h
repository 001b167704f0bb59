// A level's play script: the stages a player answers in play order, each knowing how its hint
// is answered and how long the stage takes, so that a play-through can check every stage's time.
#pragma once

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

}  // namespace game::test
