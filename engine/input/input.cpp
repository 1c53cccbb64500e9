/*
 * Turns queued mouse, key and finger events into a per-frame input state. The push methods only
 * append to the queue; beginFrame clears last frame's edges, applies the queue in order and
 * rebuilds the touch list, so queries between two frames see one steady picture. Finger events
 * that would hide a phase from the game wait in the queue for a later frame. A keyboard shortcut
 * adds a short jolt to the acceleration, which both the frame count and the physics step count can
 * end.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/game.h"
#include "engine/core/log.h"

namespace kh {

Input* Input::current() {
    Game* g = Game::current();
    return g ? g->subsystem<Input>() : nullptr;
}

void Input::beginFrame(Game&) {
    // Last frame's edges are over.
    for (auto& b : mouse_) b.down = b.up = false;
    for (auto& k : keys_) k.down = k.up = false;
    // A finger that ended last frame has been visible for that one frame and can go now, which
    // also frees its id for a new touch.
    std::erase_if(fingers_, [](const Finger& f) {
        return f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled;
    });
    for (auto& f : fingers_) {
        f.phase = TouchPhase::Stationary;
        // The touch delta is measured from here, so several moves within one frame add up to a
        // single delta.
        f.frameStart = f.position;
    }
    // Counting down before the queue is applied gives a jolt set in this frame its full number of
    // frames.
    if (joltFramesLeft_ > 0) --joltFramesLeft_;

    // Apply the queue in order. A finger whose next event cannot share this frame with what it
    // already did (down then up, up then down) keeps that event and all its later ones queued.
    std::vector<Event> later;
    std::vector<int> blocked;
    for (const Event& e : queue_) {
        bool fingerEvent = e.kind == EventKind::FingerDown || e.kind == EventKind::FingerMove ||
                           e.kind == EventKind::FingerUp || e.kind == EventKind::FingerCancel;
        if (fingerEvent) {
            // The blocked test comes first, so once one event of a finger waits, its later ones
            // are not even tried and keep their order. For down, up, down queued together, the
            // first frame takes the down, the second the up and the third the last down.
            if (std::find(blocked.begin(), blocked.end(), e.id) == blocked.end() && applyFinger(e)) continue;
            blocked.push_back(e.id);
            later.push_back(e);
            continue;
        }
        switch (e.kind) {
            case EventKind::MouseButton:
                mousePos_ = e.position;
                // The position above is taken even when the button number is out of range; only
                // the button state is skipped.
                if (e.id >= 0 && e.id < kMouseButtons) applyButton(mouse_[size_t(e.id)], e.down);
                break;
            case EventKind::MouseMove:
                mousePos_ = e.position;
                break;
            case EventKind::Key: {
                Button& k = keys_[index(e.key)];
                bool wasHeld = k.held;
                applyButton(k, e.down);
                // wasHeld filters out key repeats, so holding T does not renew the jolt.
                if (e.down && !wasHeld && e.key == Key::T && key(Key::LeftControl) && desktop_ && shakeShortcut_) {
                    joltFramesLeft_ = kJoltMaxFrames;
                    // Remembers the step count so that physicsStep can tell a later step. Set at
                    // count 7, the jolt ends when the count reaches 8; if no step runs, the frame
                    // countdown ends it.
                    joltSetAtStep_ = physicsSteps_;
                }
                break;
            }
            default:
                break;
        }
    }
    queue_ = std::move(later);

    // Fingers that are not reported stay tracked in fingers_ but are left out here, so the game
    // does not see them.
    touches_.clear();
    for (const auto& f : fingers_)
        if (f.reported) touches_.push_back(Touch{f.id, f.position, f.position - f.frameStart, f.phase});
}

void Input::physicsStep(Game&, float) {
    ++physicsSteps_;
    // The components' physics steps of this step have read the jolt: one step sees it, not two.
    if (joltFramesLeft_ > 0 && physicsSteps_ > joltSetAtStep_) joltFramesLeft_ = 0;
}

Input::Finger* Input::finger(int id) {
    for (auto& f : fingers_)
        if (f.id == id) return &f;
    return nullptr;
}

// Returns false when the event must wait for a later frame; true means it is used up, even if it
// had no effect.
bool Input::applyFinger(const Event& e) {
    Finger* f = finger(e.id);
    bool endedThisFrame = f && (f->phase == TouchPhase::Ended || f->phase == TouchPhase::Canceled);
    switch (e.kind) {
        case EventKind::FingerDown:
            if (endedThisFrame) return false;  // a new touch of this finger starts next frame
            if (f) {                           // a repeated down is a move of the held finger
                f->position = e.position;
                if (f->phase == TouchPhase::Stationary) f->phase = TouchPhase::Moved;
                return true;
            }
            {
                // Whether a finger is reported is settled once, at its down. With multi-touch off,
                // a second finger stays hidden for its whole life, even after the first one lifts.
                // A finger that ended in this frame is still listed and so still counts.
                bool anyReported = std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& x) { return x.reported; });
                Finger n;
                n.id = e.id;
                n.position = n.frameStart = e.position;
                n.phase = TouchPhase::Began;
                n.reported = multiTouch_ || !anyReported;
                fingers_.push_back(n);
            }
            return true;
        case EventKind::FingerMove:
            if (!f || endedThisFrame) return true;  // a move of no held finger means nothing
            f->position = e.position;
            if (f->phase == TouchPhase::Stationary) f->phase = TouchPhase::Moved;
            return true;
        case EventKind::FingerUp:
        case EventKind::FingerCancel:
            if (!f || endedThisFrame) return true;
            // A move leaves Began in place, so this also holds back the up of a finger that went
            // down and moved within the frame.
            if (f->phase == TouchPhase::Began) return false;  // let Began be seen first
            f->position = e.position;
            f->phase = e.kind == EventKind::FingerUp ? TouchPhase::Ended : TouchPhase::Canceled;
            return true;
        default:
            return true;
    }
}

// Sets an edge only when the held state changes, so repeats add none. Press and release in one
// frame leave both down and up set with held false, so a quick click is not lost.
void Input::applyButton(Button& b, bool down) {
    if (down && !b.held) {
        b.held = true;
        b.down = true;
    } else if (!down && b.held) {
        b.held = false;
        b.up = true;
    }
}

Touch Input::touch(int i) const {
    if (i < 0 || i >= touchCount()) return Touch{};
    return touches_[size_t(i)];
}

bool Input::mouseButton(int button) const {
    return button >= 0 && button < kMouseButtons && mouse_[size_t(button)].held;
}
bool Input::mouseButtonDown(int button) const {
    return button >= 0 && button < kMouseButtons && mouse_[size_t(button)].down;
}
bool Input::mouseButtonUp(int button) const {
    return button >= 0 && button < kMouseButtons && mouse_[size_t(button)].up;
}

// Adds to the base value on each call without storing the sum, so opposite arrow keys cancel out.
Vec3 Input::acceleration() const {
    Vec3 a = baseAcceleration_;
    if (!desktop_) return a;
    if (key(Key::Left)) a.x -= kTiltPerKey;
    if (key(Key::Right)) a.x += kTiltPerKey;
    if (key(Key::Up)) a.y += kTiltPerKey;
    if (key(Key::Down)) a.y -= kTiltPerKey;
    if (joltFramesLeft_ > 0) a.x += kShakeJolt;
    return a;
}

void Input::vibrate() {
    logLine("Vibrate");
    vibrationRequested_ = true;
}

// Reading clears the request, so several vibrate() calls before one take count as a single
// vibration.
bool Input::takeVibration() {
    bool v = vibrationRequested_;
    vibrationRequested_ = false;
    return v;
}

void Input::pushMouseButton(int button, bool down, Vec2 position) {
    queue_.push_back(Event{EventKind::MouseButton, button, down, position});
}
void Input::pushMouseMove(Vec2 position) { queue_.push_back(Event{EventKind::MouseMove, 0, false, position}); }
void Input::pushFingerDown(int fingerId, Vec2 position) {
    queue_.push_back(Event{EventKind::FingerDown, fingerId, true, position});
}
void Input::pushFingerMove(int fingerId, Vec2 position) {
    queue_.push_back(Event{EventKind::FingerMove, fingerId, false, position});
}
void Input::pushFingerUp(int fingerId, Vec2 position) {
    queue_.push_back(Event{EventKind::FingerUp, fingerId, false, position});
}
void Input::pushFingerCancel(int fingerId, Vec2 position) {
    queue_.push_back(Event{EventKind::FingerCancel, fingerId, false, position});
}
void Input::pushKey(Key k, bool down) { queue_.push_back(Event{EventKind::Key, 0, down, {}, k}); }

// Drops what is still queued, then queues a release for everything held, which takes effect at the
// next beginFrame. Clearing must come first, or it would discard these releases too. A finger in
// its Began phase can be canceled this way, because beginFrame makes it Stationary before the
// queue is applied.
void Input::releaseAll() {
    queue_.clear();
    for (int b = 0; b < kMouseButtons; ++b)
        if (mouse_[size_t(b)].held) pushMouseButton(b, false, mousePos_);
    for (int k = 0; k < kKeyCount; ++k)
        if (keys_[size_t(k)].held) pushKey(static_cast<Key>(k), false);
    for (const auto& f : fingers_)
        if (f.phase != TouchPhase::Ended && f.phase != TouchPhase::Canceled) pushFingerCancel(f.id, f.position);
}

}  // namespace kh
