#include "engine/backend/sdl/window_runner.h"

#include "engine/render/particle_drawing.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <memory>
#include <string>

#include "engine/audio/mixer.h"
#include "engine/backend/sdl/display_sleep.h"
#include "engine/backend/sdl/focus_pause.h"
#include "engine/backend/sdl/frame_stats.h"
#include "engine/backend/sdl/picture_shake.h"
#include "engine/backend/sdl/screen_signature.h"
#include "engine/backend/sdl/sdl_event_feeder.h"
#include "engine/backend/sdl/window_render_system.h"
#include "engine/core/game.h"
#include "engine/input/input.h"
#include "engine/input/key.h"
#include "engine/render/canvas.h"

#if __has_include("engine/audio/audio_system.h")
#include "engine/audio/audio_system.h"
#define KH_WINDOW_HAS_AUDIO_SYSTEM 1
#endif

namespace kh {
namespace {

constexpr float kLongestFrame = 0.1f;          // a stall must not jump the game
constexpr float kFirstFrame = 1.0f / 60;
constexpr float kFrameWithoutVsync = 1.0f / 60;  // pace when presenting does not wait for the display
constexpr double kReadoutRefresh = 0.5;          // seconds between readout updates
// The longest a still screen sleeps without a timer due: short enough that the game clock keeps
// up (a frame is at most kLongestFrame) and that work from other threads (an advert, the menu
// tune made) is taken up soon.
constexpr double kLongestStill = 0.095;

Input& inputOf(Game& game, bool touchMode) {
    Input* input = game.subsystem<Input>();
    if (!input) input = game.addSubsystem(std::make_unique<Input>(!touchMode));
    input->setDesktopMode(!touchMode);
    return *input;
}

DisplaySleep& displaySleepOf(Game& game, bool neverSleep) {
    if (!game.service<DisplaySleep>()) game.provide(std::make_shared<DisplaySleep>());
    DisplaySleep& sleep = *game.service<DisplaySleep>();
    if (neverSleep) sleep.setNeverSleep(true);
    return sleep;
}

/// The game's window render system: the one from an earlier run, or a new window. Null, with a
/// log line, when there is none to be had.
WindowRenderSystem* windowRenderOf(Game& game, const WindowOptions& options, Vec2 screenSize) {
    if (auto* existing = game.subsystem<WindowRenderSystem>()) {
        SDL_ShowWindow(existing->window().window());
        return existing;
    }
    if (game.subsystem<RenderSystem>()) {
        logLine("window: the game already has a render system; a window run must leave drawing to the window");
        return nullptr;
    }
    std::unique_ptr<SdlWindow> window = SdlWindow::open(options, screenSize);
    if (!window) return nullptr;
    auto* render = game.addSubsystem(std::make_unique<WindowRenderSystem>(std::move(window)));
    addParticleDrawing(*render);
    return render;
}

/// How the overall volume is reached, and how the run opens and closes the sound device.
struct SoundDevice {
    FocusPause::Volume volume;
    std::function<void()> openDevice;
    std::function<void()> closeDevice;
};

SoundDevice soundDeviceOf(Game& game) {
#ifdef KH_WINDOW_HAS_AUDIO_SYSTEM
    if (auto* audio = game.subsystem<AudioSystem>())
        return {{[audio] { return audio->masterVolume(); }, [audio](float v) { audio->setMasterVolume(v); }},
                [audio] { audio->openDevice(); }, [audio] { audio->closeDevice(); }};
#endif
    if (auto* mixer = game.service<AudioMixer>())
        return {{[mixer] { return mixer->masterVolume(); }, [mixer](float v) { mixer->setMasterVolume(v); }},
                [mixer] { mixer->openDevice(); }, [mixer] { mixer->closeDevice(); }};
    return {};
}

bool inputHeld(const Input& input) {
    if (input.touchCount() > 0) return true;
    for (int button = 0; button < 3; ++button)
        if (input.mouseButton(button)) return true;
    for (Key k : {Key::Left, Key::Right, Key::Up, Key::Down})   // held arrows tilt the game
        if (input.key(k)) return true;
    return false;
}

/// Seconds a still screen may sleep before the game needs its next frame: one frame while
/// something may move or input is held, else up to the next delayed call.
double stillFor(const Game& game, const Input& input) {
    if (!game.pendingSceneName().empty() || inputHeld(input) || somethingMayMove(game)) return kFrameWithoutVsync;
    double wait = kLongestStill;
    const float scale = game.clock().timeScale();
    if (const std::optional<double> due = game.nextScheduledTime(); due && scale > 0)
        wait = std::min(wait, (*due - game.clock().time()) / scale);
    return std::max(wait, double(kFrameWithoutVsync));
}

void applyScreenSaver(bool neverSleep, int& applied) {
    const int wanted = neverSleep ? 1 : 0;
    if (applied == wanted) return;
    applied = wanted;
    if (neverSleep) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

/// The frame-time readout in the window's top-left corner.
void drawReadout(Canvas& canvas, const std::string& text, float pixelScale) {
    TextStyle style;
    style.sizePx = 14 * pixelScale;
    style.color = Color::hex(0xe8f0e0);
    style.hAlign = HAlign::Left;
    style.vAlign = VAlign::Top;
    const Vec2 size = canvas.measureText(text, style);
    const float pad = 4 * pixelScale;
    ShapeStyle backdrop;
    backdrop.fill = Color(0, 0, 0, 0.6f);
    canvas.drawShape(backdrop, {pad + size.x / 2 + pad / 2, pad + size.y / 2 + pad / 2}, {size.x + pad, size.y + pad}, 0);
    canvas.drawText(text, {pad * 1.5f, pad * 1.5f}, style);
}

}  // namespace

std::function<void(Game&)> openWindowForPlayback(Game& game, const WindowOptions& options) {
    game.makeCurrent();
    Input& input = inputOf(game, options.touchMode);
    WindowRenderSystem* render = windowRenderOf(game, options, input.screenSize());
    if (!render) return {};
    return [render, afterPresent = options.afterPresent](Game& g) {
        // The script drives the input; the window only shows each frame and can be closed.
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) g.quit();
        if (render->sceneAwaitsStart()) return;   // shown once its first frame has run
        render->window().beginFrame({0, 0});
        render->renderNow(g);
        render->window().present({});
        if (afterPresent) afterPresent(g);
    };
}

int runWindow(Game& game, const WindowOptions& options) {
    game.makeCurrent();
    // One kind of event per hand: the mouse alone on the desktop, fingers alone in touch mode
    // (where a mouse stands in for finger 0).
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, options.touchMode ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, options.touchMode ? "0" : "1");

    Input& input = inputOf(game, options.touchMode);
    const Vec2 screenSize = input.screenSize();
    // A player's window runs the scene's first frame before it opens: the components start (a
    // menu hides its other languages), and the texts and emoji the frame shows are rasterised
    // on worker threads while the window opens. A window driven frame by frame (tests, fixed
    // frame times) starts with its first frame as before.
    if (!options.beforeFrame && options.fixedFrameTime <= 0 && !game.subsystem<RenderSystem>()) {
        game.frame(kFirstFrame);
        RenderSystem::rasteriseGlyphsAhead(game, screenSize);
    }
    WindowRenderSystem* render = windowRenderOf(game, options, screenSize);
    if (!render) return 2;
    SdlWindow& window = render->window();
    Canvas& canvas = *render->canvas();
    if (options.windowOpened) options.windowOpened(game);
    DisplaySleep& sleep = displaySleepOf(game, options.neverSleep);
    // The sound device opens once the first frame is on screen: finding one can take a tenth of
    // a second, and until then the mixer keeps time by the frames.
    SoundDevice sound = soundDeviceOf(game);
    const FocusPause::Volume& volume = sound.volume;

    SdlEventFeeder feeder(options.touchMode);
    FocusPause pause;
    PictureShake shake;
    FrameStats stats;
    bool showStats = options.showFrameStats;
    std::string readout;
    double sinceReadout = kReadoutRefresh;
    int screenSaverApplied = -1;
    int frames = 0;
    Uint64 last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
    float realDelta = kFirstFrame;
    // A frame that changed nothing on screen is not drawn, and the next one waits for input
    // (a script driving the window, or a fixed frame time, draws every frame as before).
    const bool skipStillFrames = !options.beforeFrame && options.fixedFrameTime <= 0;
    std::optional<uint64_t> drawnSignature;   // what the latest drawn frame showed
    bool mustDraw = true;                      // the window's picture is not the game's
    Vec2 drawnOffset{0, 0};

    while (true) {
        if (options.beforeFrame && !options.beforeFrame(game)) break;
        feeder.setWindowSize(window.windowSize(), screenSize);
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (feeder.feed(event, input)) {
                case WindowAction::Quit: game.quit(); break;
                case WindowAction::ToggleFullscreen:
                    window.toggleFullscreen();
                    mustDraw = true;
                    break;
                case WindowAction::ToggleFrameStats:
                    showStats = !showStats;
                    mustDraw = true;
                    break;
                case WindowAction::FocusLost:
                    input.releaseAll();
                    feeder.forgetFingers();
                    pause.focusLost(game.clock(), volume);
                    mustDraw = true;
                    break;
                case WindowAction::FocusGained:
                    pause.focusGained(game.clock(), volume);
                    mustDraw = true;
                    break;
                case WindowAction::Redraw: mustDraw = true; break;
                case WindowAction::None: break;
            }
        }

        const float delta = options.fixedFrameTime > 0 ? options.fixedFrameTime : std::min(realDelta, kLongestFrame);
        game.frame(delta);
        applyScreenSaver(sleep.neverSleep(), screenSaverApplied);
        if (input.takeVibration()) shake.start();

        const Vec2 drawable = window.drawableSize();
        const Vec2 points = window.windowSize();
        const float pixelScale = points.x > 0 ? drawable.x / points.x : 1.0f;
        const Vec2 offset = shake.advance(realDelta) * pixelScale;
        // A scene that loaded at the end of this frame is shown after its first frame, which
        // runs at once: drawn now, it would show itself as it is before its components start.
        const bool sceneUnstarted = render->sceneAwaitsStart();
        bool draw = !sceneUnstarted;
        if (skipStillFrames && draw) {
            const std::optional<uint64_t> signature = screenSignature(game);
            draw = mustDraw || showStats || !signature || signature != drawnSignature || offset.x != drawnOffset.x ||
                   offset.y != drawnOffset.y;
            drawnSignature = draw ? signature : drawnSignature;
        }
        if (draw) {
            window.beginFrame(offset);
            render->renderNow(game);
            window.present([&] {
                if (showStats) drawReadout(canvas, readout, pixelScale);
            });
            mustDraw = false;
            drawnOffset = offset;
            if (options.afterPresent) options.afterPresent(game);
        }
        ++frames;
        if (game.quitRequested() || (options.maxFrames > 0 && frames >= options.maxFrames)) break;
        if (sound.openDevice && !mustDraw) {
            sound.openDevice();
            sound.openDevice = {};
        }

        Uint64 now = SDL_GetPerformanceCounter();
        const double spent = double(now - last) / ticksPerSecond;
        if (sceneUnstarted) {
            now = SDL_GetPerformanceCounter();
        } else if (!draw) {
            // A still screen waits for input, which wakes it at once (the event stays queued).
            const double wait = stillFor(game, input) - spent;
            if (wait > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(wait * 1000)));
            now = SDL_GetPerformanceCounter();
        } else if (spent < kFrameWithoutVsync && (!window.hasVsync() || window.outOfSight())) {
            SDL_Delay(static_cast<Uint32>((kFrameWithoutVsync - spent) * 1000));
            now = SDL_GetPerformanceCounter();
        }
        realDelta = float(double(now - last) / ticksPerSecond);
        last = now;
        stats.add(realDelta);
        sinceReadout += realDelta;
        if (sinceReadout >= kReadoutRefresh) {   // a readout that changes every frame cannot be read
            readout = stats.text();
            sinceReadout = 0;
        }
    }

    // The sound stops with the run, not whenever the program gets round to tearing it down.
    if (!sound.openDevice && sound.closeDevice) sound.closeDevice();
    int status = 0;
    if (!options.screenshotPath.empty()) {
        if (!render->screenshot(game, options.screenshotPath)) status = 2;
    }
    // Leave the game as it had itself: running, nothing held, the screen saver as the system has it.
    pause.focusGained(game.clock(), volume);
    input.releaseAll();
    SDL_EnableScreenSaver();
    SDL_HideWindow(window.window());
    return status;
}

}  // namespace kh
