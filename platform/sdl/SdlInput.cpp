// SDL events to game input; see SdlInput.h.
#include "platform/sdl/SdlInput.h"

#include <algorithm>

namespace tc::sdl {

namespace {
// Where input goes before a sink is set: nowhere.
class DropSink : public InputSink {
public:
    void touches(TouchPhase, const TouchList&) override {}
    void key(KeyCode, bool) override {}
    void acceleration(const Acceleration&) override {}
    void background() override {}
    void foreground() override {}
    void quit() override {}
};
// One stateless instance serves every SdlInput, and it keeps sink_ pointing at a real object from
// construction on, so the senders below call it without a null check.
DropSink gDrop;
}  // namespace

SdlInput::SdlInput(int viewWidth, int viewHeight)
    : sink_(&gDrop),
      width_(static_cast<float>(viewWidth)),
      height_(static_cast<float>(viewHeight)) {
    // Touches arrive as finger events; SDL must not turn them into mouse clicks as well.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Without sensor support, or without an accelerometer among the sensors, accelerometer_ stays
    // null: sensor updates are then ignored and the arrow keys remain the source of tilt.
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
        for (int i = 0; i < SDL_NumSensors(); ++i) {
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
                accelerometer_ = SDL_SensorOpen(i);
                break;
            }
        }
    }
}

SdlInput::~SdlInput() {
    if (accelerometer_) SDL_SensorClose(accelerometer_);
}

// With `allocate` false a finger that is not down gives -1, and the caller drops its event; this
// keeps a Moved or Ended from reaching the sink without a Began.
int SdlInput::fingerId(SDL_FingerID finger, bool allocate) {
    for (auto& f : fingers_)
        if (f.first == finger) return f.second;
    if (!allocate) return -1;
    // The lowest id not in use, as a device numbers fingers; the mouse is finger 0 too, so
    // fingers start at 0 only when the mouse is up.
    int id = 0;
    // The search starts again for each candidate. With the mouse down and one finger holding 1, a
    // new finger gets 2; once finger 1 lifts, the next to land gets 1 again.
    while (
        std::any_of(fingers_.begin(), fingers_.end(), [id](auto& f) { return f.second == id; }) ||
        (mouseDown_ && id == 0))
        ++id;
    fingers_.push_back({finger, id});
    return id;
}

void SdlInput::releaseFinger(SDL_FingerID finger) {
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                  [finger](auto& f) { return f.first == finger; }),
                   fingers_.end());
}

// Mouse and finger touches all pass through here, so the tracker sees every phase in the same
// order as the sink.
void SdlInput::send(TouchPhase phase, TouchList list) {
    tracker_.fill(phase, list);
    sink_->touches(phase, list);
}

void SdlInput::endOfPoll() {
    if (pendingMoves_.empty()) return;
    TouchList moves;
    // Emptied before sending, so the same moves cannot go out twice and the next poll starts with
    // none.
    moves.swap(pendingMoves_);
    send(TouchPhase::Moved, std::move(moves));
}

static Touch touchAt(int id, float x, float y) {
    Touch t;
    t.id = id;
    t.locationInView = {x, y};
    return t;
}

void SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events that SDL makes up from touches are skipped here too, since the finger
            // events already report them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            send(TouchPhase::Began,
                 {touchAt(0, static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
            break;
        case SDL_MOUSEMOTION:
            // Motion without the button held is hovering, which a touch screen has no equal for.
            // Mouse moves go out at once, while finger moves wait for endOfPoll.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            send(TouchPhase::Moved,
                 {touchAt(0, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                !mouseDown_)
                break;
            mouseDown_ = false;
            send(TouchPhase::Ended,
                 {touchAt(0, static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
            break;
        case SDL_FINGERDOWN:
            // Moves gathered so far happened before this finger landed, so they go out ahead of
            // its Began.
            endOfPoll();
            send(TouchPhase::Began, {touchAt(fingerId(e.tfinger.fingerId, true),
                                             e.tfinger.x * width_, e.tfinger.y * height_)});
            break;
        case SDL_FINGERMOTION: {
            int id = fingerId(e.tfinger.fingerId, false);
            if (id < 0) break;
            Touch t = touchAt(id, e.tfinger.x * width_, e.tfinger.y * height_);
            // A later motion replaces the earlier one of the same finger: three motions of finger
            // 0 and one of finger 1 in a poll leave two touches, each at its last position.
            auto same = std::find_if(pendingMoves_.begin(), pendingMoves_.end(),
                                     [id](const Touch& p) { return p.id == id; });
            if (same != pendingMoves_.end())
                *same = t;
            else
                pendingMoves_.push_back(t);
            break;
        }
        case SDL_FINGERUP: {
            int id = fingerId(e.tfinger.fingerId, false);
            if (id < 0) break;
            // The order matters: the id is looked up while the finger is still listed, its waiting
            // move goes out before its Ended, and only then is the id free for another finger.
            endOfPoll();
            releaseFinger(e.tfinger.fingerId);
            send(TouchPhase::Ended, {touchAt(id, e.tfinger.x * width_, e.tfinger.y * height_)});
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            onKey(e.key);
            break;
        case SDL_SENSORUPDATE:
            // Updates from other sensors are ignored. Lying flat, about 9.81 m/s^2 on one axis
            // becomes about 1.
            if (accelerometer_ && e.sensor.which == SDL_SensorGetInstanceID(accelerometer_)) {
                Acceleration a;
                // SDL reports m/s^2; the game reads g.
                a.x = e.sensor.data[0] / SDL_STANDARD_GRAVITY;
                a.y = e.sensor.data[1] / SDL_STANDARD_GRAVITY;
                a.z = e.sensor.data[2] / SDL_STANDARD_GRAVITY;
                sink_->acceleration(a);
            }
            break;
        case SDL_WINDOWEVENT:
            onWindow(e.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            // focused_ is shared with the window focus events, so when a system reports both, the
            // sink hears background once and foreground once.
            if (focused_) sink_->background();
            focused_ = false;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (!focused_) sink_->foreground();
            focused_ = true;
            break;
        case SDL_QUIT:
            sink_->quit();
            break;
        default:
            break;
    }
}

void SdlInput::onKey(const SDL_KeyboardEvent& e) {
    bool pressed = e.type == SDL_KEYDOWN;
    // Auto-repeat is dropped, so a held key is one press and one release; repeated tilt samples
    // come from step instead.
    if (e.repeat) return;
    switch (e.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            sink_->key(KeyCode::Back, pressed);
            return;
        case SDLK_LEFT:
            left_ = pressed;
            break;
        case SDLK_RIGHT:
            right_ = pressed;
            break;
        case SDLK_UP:
            up_ = pressed;
            break;
        case SDLK_DOWN:
            down_ = pressed;
            break;
        case SDLK_RETURN:
            sink_->key(KeyCode::Enter, pressed);
            return;
        case SDLK_SPACE:
            sink_->key(KeyCode::Space, pressed);
            return;
        default:
            return;
    }
    // Each arrow has its own flag, so opposite keys cancel and releasing one brings the other
    // back: right and left held give 0, then letting go of left gives 1. Nothing is sent until the
    // next step.
    arrowX_ = (right_ ? 1 : 0) - (left_ ? 1 : 0);
    arrowY_ = (up_ ? 1 : 0) - (down_ ? 1 : 0);
}

void SdlInput::step(double gameTime) {
    bool held = arrowX_ != 0 || arrowY_ != 0;
    // While held, a sample every step, as a device streams them; one level sample on release.
    if (!held && !tiltHeld_) return;
    // Remembers this step for the next one: right held for two steps and then released sends x =
    // 0.4, 0.4, 0 and then nothing, which leaves a real accelerometer undisturbed. A tap that
    // starts and ends between two steps sends nothing.
    tiltHeld_ = held;
    Acceleration a;
    a.x = arrowX_ * kArrowTilt;
    a.y = arrowY_ * kArrowTilt;
    a.timestamp = gameTime;
    sink_->acceleration(a);
}

void SdlInput::onWindow(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (focused_) sink_->background();
            focused_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!focused_) sink_->foreground();
            focused_ = true;
            break;
        // Kept apart from focus: a window that merely loses focus is still visible, so it reports
        // background without counting as hidden.
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            hidden_ = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_EXPOSED:
            hidden_ = false;
            break;
        case SDL_WINDOWEVENT_CLOSE:
            sink_->quit();
            break;
        default:
            break;
    }
}

}  // namespace tc::sdl
