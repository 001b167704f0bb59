// Recording real play; see InputRecorder.h.
#include "testkit/script/InputRecorder.h"

#include "engine/storage/KeyValueStore.h"
#include "testkit/script/Script.h"

namespace tc::script {

// Passes each event on to the next sink and writes it as script text, grouped by the director's
// step count. Touches, the Back key and tilts go through at() into pending_, and flushPending()
// joins them into one line once an event arrives at another step count, or at finish(). catchUp()
// fills the gaps between lines with waits, and scriptStep_ tracks how far a replay of the written
// text would have run. writeHeader() sets that starting point, so it has to run before the first
// event.
InputRecorder::InputRecorder(const std::string& path, InputSink& next, Director& director)
    : out_(path, std::ios::binary | std::ios::trunc), next_(next), director_(director) {}

InputRecorder::~InputRecorder() {
    finish();
}

void InputRecorder::writeHeader(uint32_t seed) {
    Size v = director_.getVisibleSize();
    out_ << "# tinycrew recording\n";
    out_ << "view " << number(v.width) << " " << number(v.height) << "\n";
    out_ << "seed " << seed << "\n";
    // Comes before the values, so that a replay starts from these entries alone and not from what
    // its own store held.
    out_ << "preset clear\n";
    for (const auto& [key, value] : director_.store().entries()) {
        if (auto* b = std::get_if<bool>(&value))
            out_ << "preset b " << quote(key) << " " << (*b ? 1 : 0) << "\n";
        else if (auto* i = std::get_if<int>(&value))
            out_ << "preset i " << quote(key) << " " << *i << "\n";
        else if (auto* f = std::get_if<float>(&value))
            out_ << "preset f " << quote(key) << " " << number(*f) << "\n";
        else
            out_ << "preset s " << quote(key) << " " << quote(std::get<std::string>(value)) << "\n";
    }
    // Steps run before the header are not part of the recording; the first wait counts from here.
    scriptStep_ = director_.stepCount();
}

void InputRecorder::catchUp(uint64_t step) {
    // Besides skipping empty waits, this keeps the unsigned subtraction below from wrapping.
    if (step <= scriptStep_) return;
    out_ << "wait " << number(static_cast<double>(step - scriptStep_) * Director::kStepSeconds)
         << "\n";
    scriptStep_ = step;
}

// Events queued at step 5 get a wait up to 5 and leave scriptStep_ at 6, so events queued at 6
// follow with no wait between.
void InputRecorder::flushPending() {
    if (pending_.empty()) return;
    catchUp(pendingStep_);
    for (size_t i = 0; i < pending_.size(); ++i) out_ << (i ? " ; " : "") << pending_[i];
    out_ << "\n";
    pending_.clear();
    // The line runs the step that delivers it.
    scriptStep_ = pendingStep_ + 1;
}

void InputRecorder::at(uint64_t step) {
    // Must flush before pendingStep_ changes, since flushPending() dates the old events by it.
    if (!pending_.empty() && step != pendingStep_) flushPending();
    pendingStep_ = step;
}

void InputRecorder::touches(TouchPhase phase, const TouchList& list) {
    next_.touches(phase, list);
    at(director_.stepCount());
    float h = director_.getVisibleSize().height;
    // A lone finger with id 0 gets the short verbs; other ids or several fingers need the
    // `touches` form, which carries the ids. Both tables are indexed by the phase's numeric value,
    // so they must keep the order of TouchPhase.
    if (list.size() == 1 && list[0].id == 0) {
        static const char* kVerb[] = {"down", "move", "up", "cancel"};
        const Touch& t = list[0];
        // The view's y runs down and the script's runs up: with a height of 768, y 100 is written
        // as 668.
        pending_.push_back(std::string(kVerb[static_cast<int>(phase)]) + " " +
                           number(t.locationInView.x) + " " + number(h - t.locationInView.y) +
                           " px");
        return;
    }
    static const char* kPhase[] = {"began", "moved", "ended", "cancelled"};
    std::string line = std::string("touches ") + kPhase[static_cast<int>(phase)];
    for (const Touch& t : list)
        line += " " + std::to_string(t.id) + " " + number(t.locationInView.x) + " " +
                number(h - t.locationInView.y);
    pending_.push_back(line + " px");
}

void InputRecorder::key(KeyCode key, bool pressed) {
    next_.key(key, pressed);
    // Only the Back key means anything to the game; the others are not written.
    if (key != KeyCode::Back) return;
    at(director_.stepCount());
    pending_.push_back(pressed ? "key back press" : "key back release");
}

void InputRecorder::acceleration(const Acceleration& a) {
    next_.acceleration(a);
    at(director_.stepCount());
    pending_.push_back("tilt " + number(a.x) + " " + number(a.y) + " " + number(a.z));
}

void InputRecorder::background() {
    // The step is read and the line written before the event is passed on. Events still pending
    // for this same step stay pending and land after the line.
    uint64_t step = director_.stepCount();
    at(step);
    catchUp(step);
    out_ << "background\n";
    next_.background();
}

void InputRecorder::foreground() {
    uint64_t step = director_.stepCount();
    at(step);
    catchUp(step);
    out_ << "foreground\n";
    next_.foreground();
}

void InputRecorder::quit() {
    next_.quit();
}

void InputRecorder::finish() {
    // The destructor calls this too; finished_ makes that second call do nothing.
    if (finished_ || !out_) return;
    finished_ = true;
    flushPending();
    uint64_t now = director_.stepCount();
    // A closing wait, so that a replay also runs the quiet steps after the last event.
    catchUp(now);
    out_.flush();
}

}  // namespace tc::script
