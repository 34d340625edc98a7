// bench-deps: vorel_app gameplay_board gameplay_pieces engine_runtime ui_panels box2d
//
// The real game, headless (the tests' HeadlessGame), against bare Box2D and against its goals. Printed, each figure
// with its goal:
//   - pile ratios: the game's frame with 50, 100 and 200 pieces on the board (not alive, so they pile and touch
//     without merging the count away) against a bare Box2D world made from the game's own bodies at that moment
//     (positions, velocities, sleep, every enabled collider, mass, damping, gravity) in the game's box; once with
//     sleeping kept off (an awake pile) and once after every piece fell asleep (an idle board). The two worlds
//     are timed in alternating rounds in this process, per simulated second (a frame is 1/60 s, a step 0.02 s);
//     pieces that spilled out of the box are removed first, and the count left is printed;
//   - faces: the game's frame with 50, 100 and 200 pieces wearing their faces (eight face objects each, one shown,
//     the idle timers running) beside the same pile with every face taken off, pile awake, in alternating games;
//   - the p50, p99 and longest frame of a 200-piece game, its pile kept awake;
//   - launch to the first frame that shows the board (the home menu over the ready board, the loading screens gone;
//     wall ms from main, in a process of its own), headless and
//     windowed (under xvfb-run when there is no display), with the game's clock at that frame, and on to the first
//     playable frame (a held piece waits for the player, the loading scene and the loading panel gone) in wall ms
//     and in seconds of the game's clock (virtual headless: the waits of the loading screen, the framework's
//     start-up and the loading panel);
//   - scripted drops per second of wall time (launch excluded) and the peak RSS at the end of that run (its own
//     process too, so nothing else is counted in it).

#include <box2d/box2d.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/Time.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/components/CircleCollider2D.hpp"
#include "engine/physics/components/Physics2D.hpp"
#include "engine/physics/components/Rigidbody2D.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "gameplay/board/BoardTemplates.hpp"
#include "gameplay/board/GameManager.hpp"
#include "gameplay/pieces/FaceController.hpp"
#include "gameplay/pieces/GamePiece.hpp"
#include "support/HeadlessGame.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using vorel::BoxLayout;
using vorel::GameManager;
using vorel::GamePiece;
using vorel::testing::HeadlessGame;

const Clock::time_point kMainStart = Clock::now();

constexpr double kFrame = 1.0 / 60.0;
constexpr float kStep = 0.02f;
constexpr int kColumns = 11;
constexpr float kSpacing = 0.8f;

double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

engine::Vector2 PiecePosition(int i) {
    const float left = -BoxLayout::kInnerHalfWidth + 0.45f;
    return {left + static_cast<float>(i % kColumns) * kSpacing,
            BoxLayout::kFloorTop + 0.45f + static_cast<float>(i / kColumns) * kSpacing};
}

// The real game on the fixture the tests use (tests/support/HeadlessGame: headless, virtual clock, a temporary data
// folder), started until a piece is held for the timed runs (its Classic run started as the home menu's Play starts
// it), or until the home menu is up over the ready board, the loading screens gone (the first frame that shows the
// board), for the launches; a windowed launch opens the same game with a window and the default audio. The board is
// read once: the fixture's own Held() looks it up on every call, which the timed loops would pay for.
struct Game {
    HeadlessGame game;
    GameManager* board = nullptr;

    explicit Game(std::uint64_t seed, HeadlessGame::Until until = HeadlessGame::Until::HeldPiece, bool windowed = false)
        : game(seed, until, {}, {}, {}, windowed ? OpenWindow : std::function<void(engine::EngineOptions&)>{}),
          board(&game.Board()) {}

    static void OpenWindow(engine::EngineOptions& options) {
        options.Line.Headless = false;
        options.Audio.reset();
    }

    engine::Engine& Engine() { return game.Engine(); }
    GamePiece* Held() const {
        GamePiece* p = board->SpawnedGamePiece.Get();
        return p && !p->IsReleased && !p->IsDying() ? p : nullptr;
    }
    std::vector<GamePiece*> Pile() const {
        std::vector<GamePiece*> pile;
        for (const auto& p : board->GamePieces) {
            if (p && p.Get() != Held() && !p->IsDying()) pile.push_back(p.Get());
        }
        return pile;
    }
    void Spawn(int count) {
        for (int i = 0; i < count; ++i) board->SpawnNewGamePiece(0, PiecePosition(i), true);
    }
    // Pieces that spilled over the walls never rest; they go, in the game and so in the copy.
    void RemoveStrays() {
        for (GamePiece* p : Pile()) {
            const engine::Vector3 at = p->GetTransform().Position();
            if (std::fabs(at.x) > BoxLayout::kInnerHalfWidth || at.y < BoxLayout::kFloorTop ||
                at.y > BoxLayout::kWallTop) {
                engine::Destroy(p->GetGameObject());
            }
        }
        std::erase_if(board->GamePieces, [](const auto& p) { return !p || p->GetGameObject().IsDestroyed(); });
        Engine().RunFrames(1);
        std::erase_if(board->GamePieces, [](const auto& p) { return !p; });
    }
    void SetSleeping(bool allowed) {
        for (GamePiece* p : Pile()) {
            if (auto* body = p->GetComponent<engine::Rigidbody2D>()) body->SetSleepingAllowed(allowed);
        }
    }
    bool AllAsleep() const {
        for (GamePiece* p : Pile()) {
            auto* body = p->GetComponent<engine::Rigidbody2D>();
            if (body && body->IsAwake()) return false;
        }
        return true;
    }
};

// Bare Box2D: the game's box and a copy of its pile's bodies as they are now. Box2D's own settings, or stepped as the
// game steps it: the game runs continuous collision only in steps with a fast body (none in a settled pile), where a
// bare world sweeps every step.
struct Bare {
    b2World world;

    explicit Bare(Game& game, bool likeTheGame = false) : world(b2Vec2(0, 0)) {
        const engine::Vector2 g = game.Engine().Physics().World().Gravity();
        world.SetGravity({g.x, g.y});
        if (likeTheGame) world.SetContinuousPhysics(game.Engine().Physics().World().ContinuousLastStep());
        b2BodyDef groundDef;
        b2Body* ground = world.CreateBody(&groundDef);
        const float t = BoxLayout::kWallThickness;
        const float height = BoxLayout::kWallTop - BoxLayout::kFloorTop;
        auto box = [&](float cx, float cy, float w, float h) {
            b2PolygonShape s;
            s.SetAsBox(w * 0.5f, h * 0.5f, {cx, cy}, 0);
            ground->CreateFixture(&s, 0);
        };
        box(0, BoxLayout::kFloorTop - t * 0.5f, 2 * (BoxLayout::kInnerHalfWidth + t), t);
        box(-BoxLayout::kInnerHalfWidth - t * 0.5f, BoxLayout::kFloorTop + height * 0.5f, t, height);
        box(BoxLayout::kInnerHalfWidth + t * 0.5f, BoxLayout::kFloorTop + height * 0.5f, t, height);
        for (GamePiece* piece : game.Pile()) {
            auto* rb = piece->GetComponent<engine::Rigidbody2D>();
            if (!rb) continue;
            b2BodyDef def;
            def.type = b2_dynamicBody;
            const engine::Vector2 p = rb->Position();
            const engine::Vector2 v = rb->Velocity();
            def.position = {p.x, p.y};
            def.angle = rb->Rotation() * engine::math::kDeg2Rad;
            def.linearVelocity = {v.x, v.y};
            def.angularVelocity = rb->AngularVelocity() * engine::math::kDeg2Rad;
            def.linearDamping = rb->LinearDrag();
            def.angularDamping = rb->AngularDrag();
            def.gravityScale = rb->GravityScale();
            def.allowSleep = rb->SleepingAllowed();
            def.awake = rb->IsAwake();
            b2Body* body = world.CreateBody(&def);
            const engine::Vector3 scale = piece->GetTransform().LossyScale();
            const float s = std::max(std::fabs(scale.x), std::fabs(scale.y));
            for (auto* c : piece->GetComponents<engine::CircleCollider2D>()) {
                if (!c->IsActiveAndEnabled()) continue;
                b2CircleShape circle;
                circle.m_radius = c->Radius() * s;
                circle.m_p = {c->Offset().x * s, c->Offset().y * s};
                b2FixtureDef fd;
                fd.shape = &circle;
                fd.density = 1;
                fd.isSensor = c->IsTrigger();
                fd.friction = c->Material().friction;
                fd.restitution = c->Material().bounciness;
                body->CreateFixture(&fd);
            }
            b2MassData md;
            body->GetMassData(&md);
            if (md.mass > 0) {
                md.I *= rb->Mass() / md.mass;
                md.mass = rb->Mass();
                body->SetMassData(&md);
            }
            body->SetAwake(rb->IsAwake());
        }
    }
};

struct PileFigures {
    int pieces = 0;
    double gameUs = 0, bareUs = 0, likeUs = 0;  // per frame, per step, per step of the copy stepped like the game
    bool asleep = false;
    double Ratio() const { return (gameUs / kFrame) / (bareUs / kStep); }
    double LikeRatio() const { return (gameUs / kFrame) / (likeUs / kStep); }
};

// Alternating rounds: half a second of game frames, then the same simulated time of steps of each bare copy.
PileFigures TimePile(Game& game) {
    Bare bare(game), like(game, true);
    std::vector<double> gameUs, bareUs, likeUs;
    for (int round = 0; round < 21; ++round) {
        const auto a = Clock::now();
        game.Engine().RunFrames(30);
        const auto b = Clock::now();
        for (int i = 0; i < 25; ++i) bare.world.Step(kStep, 8, 3);
        const auto c = Clock::now();
        for (int i = 0; i < 25; ++i) like.world.Step(kStep, 8, 3);
        const auto d = Clock::now();
        gameUs.push_back(Micros(b - a) / 30);
        bareUs.push_back(Micros(c - b) / 25);
        likeUs.push_back(Micros(d - c) / 25);
    }
    PileFigures f;
    f.pieces = static_cast<int>(game.Pile().size());
    f.gameUs = Median(gameUs);
    f.bareUs = Median(bareUs);
    f.likeUs = Median(likeUs);
    return f;
}

void PileRatios() {
    std::printf("pile: game frame / bare Box2D per simulated second, the same bodies in the same state\n");
    for (int count : {50, 100, 200}) {
        Game game(3);
        game.Spawn(count);
        game.SetSleeping(false);
        game.Engine().App().RunFor(4.0);
        game.RemoveStrays();
        const PileFigures awake = TimePile(game);
        game.SetSleeping(true);
        game.Engine().RunUntil([&] { return game.AllAsleep(); }, 120);
        PileFigures asleep = TimePile(game);
        asleep.asleep = game.AllAsleep();
        std::printf(
            "  %3d pieces (%3d on the board) awake : game %8.1f us/frame, bare %8.1f us/step, ratio %5.2fx"
            "  (goal <= 1.3x); %5.2fx against Box2D stepped as the game steps it\n",
            count, awake.pieces, awake.gameUs, awake.bareUs, awake.Ratio(), awake.LikeRatio());
        std::printf(
            "  %3d pieces (%3d on the board) asleep: game %8.1f us/frame, bare %8.1f us/step, ratio %5.2fx"
            "  (goal <= 2x); %5.2fx against Box2D stepped as the game steps it%s\n",
            count, asleep.pieces, asleep.gameUs, asleep.bareUs, asleep.Ratio(), asleep.LikeRatio(),
            asleep.asleep ? "" : "  [the pile did not fall asleep]");
    }
}

// The game's frame over a settled, awake pile of count pieces, with or without their faces.
double PileFrameUs(int count, bool faces) {
    Game game(3);
    game.Spawn(count);
    if (!faces) {
        for (GamePiece* p : game.Pile()) {
            if (auto* face = p->GetComponentInChildren<vorel::FaceController>(true))
                engine::Destroy(face->GetGameObject());
        }
    }
    game.SetSleeping(false);
    game.Engine().App().RunFor(2.0);
    game.RemoveStrays();
    std::vector<double> us;
    for (int round = 0; round < 21; ++round) {
        const auto a = Clock::now();
        game.Engine().RunFrames(30);
        us.push_back(Micros(Clock::now() - a) / 30);
    }
    return Median(us);
}

void FacesCost() {
    std::printf("faces: the game's frame with every piece wearing its faces against the same pile without them\n");
    for (int count : {50, 100, 200}) {
        std::vector<double> with, without;
        for (int rep = 0; rep < 3; ++rep) {
            with.push_back(PileFrameUs(count, true));
            without.push_back(PileFrameUs(count, false));
        }
        const double w = Median(with), wo = Median(without);
        std::printf(
            "  %3d pieces: with faces %8.1f us/frame, without %8.1f us/frame, faces add %+5.1f%%  (goal < 5%%)\n",
            count, w, wo, (w / wo - 1) * 100);
    }
}

// A drop whenever a piece is held, at a new place each time.
void DropIfHeld(Game& game, int& drops) {
    static const float xs[] = {-3.0f, 2.5f, 0.0f, -1.2f, 1.8f, -2.2f, 3.1f, 0.6f};
    if (!game.Held()) return;
    game.board->TryMoveSpawnedGamePiece({xs[drops % 8], 0, 0});
    game.board->TryReleaseSpawnedGamePiece();
    ++drops;
}

// Every frame of a 200-piece game, timed one by one. The pile is kept awake (a disturbed board, the dear case);
// nothing is dropped: a piece landing on a pile this high would lose the run.
void PlayedFrames() {
    Game game(11);
    game.Spawn(200);
    game.SetSleeping(false);
    game.Engine().App().RunFor(3.0);
    std::vector<double> ms;
    for (int frame = 0; frame < 1800; ++frame) {
        const auto a = Clock::now();
        game.Engine().RunFrames(1);
        ms.push_back(Micros(Clock::now() - a) / 1000.0);
    }
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms[static_cast<size_t>(q * static_cast<double>(ms.size() - 1))]; };
    std::printf("200-piece game, pile awake, %zu frames: p50 %.3f ms, p99 %.3f ms (goal <= 1 ms), max %.3f ms\n",
                ms.size(), at(0.5), at(0.99), ms.back());
}

// ---- child processes --------------------------------------------------------------------------------------------

int LaunchChild(bool windowed) {
    Game game(5, HeadlessGame::Until::HomeMenu, windowed);
    const double boardMs = Micros(Clock::now() - kMainStart) / 1000.0;
    const double boardSeconds = game.Engine().GetTime().UnscaledTime();
    // The home menu's Play, then a held piece with every loading screen gone.
    const bool playable = game.game.PlayFromHomeMenu(20) &&
                          game.game.RunUntil([&] { return game.Held() && !game.game.IsLoadingScreenUp(); }, 20);
    if (!playable) return 1;
    std::printf("launch_ms %.2f board_game_s %.3f playable_ms %.2f game_s %.3f\n", boardMs, boardSeconds,
                Micros(Clock::now() - kMainStart) / 1000.0, game.Engine().GetTime().UnscaledTime());
    return 0;
}

int ScriptedChild() {
    Game game(1);
    int drops = 0;
    std::vector<double> frameMs;
    const auto start = Clock::now();
    for (int i = 0; i < 100; ++i) {
        for (int waited = 0; !game.Held() && waited < 300; ++waited) {
            const auto a = Clock::now();
            game.Engine().RunFrames(1);
            frameMs.push_back(Micros(Clock::now() - a) / 1000.0);
        }
        if (!game.Held()) break;
        DropIfHeld(game, drops);
    }
    const double seconds = Micros(Clock::now() - start) / 1e6;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // What one durable write of the store takes on this disk now: a run faster than real time waits for the
    // write of the drop before whenever the disk is slower than the drops.
    std::vector<double> writeMs;
    for (int i = 0; i < 7; ++i) {
        const auto a = Clock::now();
        game.Engine().Prefs().Save();
        writeMs.push_back(Micros(Clock::now() - a) / 1000.0);
    }
    std::sort(frameMs.begin(), frameMs.end());
    const double p99 = frameMs.empty() ? 0 : frameMs[(frameMs.size() - 1) * 99 / 100];
    std::printf("drops %d seconds %.4f peak_rss_kib %ld frames %zu p99_ms %.3f max_ms %.3f write_ms %.3f\n", drops,
                seconds, usage.ru_maxrss, frameMs.size(), p99, frameMs.empty() ? 0 : frameMs.back(), Median(writeMs));
    return 0;
}

// Runs this program again with args (under prefix when given) and returns its first output line.
std::string RunSelf(const std::string& prefix, const std::string& args) {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return {};
    self[n] = 0;
    const std::string command = prefix + "'" + std::string(self) + "' " + args + " 2>/dev/null";
    FILE* out = popen(command.c_str(), "r");
    if (!out) return {};
    char line[512] = {};
    std::string first;
    while (fgets(line, sizeof line, out)) {
        if (first.empty()) first = line;
    }
    pclose(out);
    return first;
}

void Launches() {
    for (bool windowed : {false, true}) {
        std::string prefix;
        if (windowed && !getenv("DISPLAY")) {
            if (system("command -v xvfb-run >/dev/null 2>&1") != 0) {
                std::printf("launch to the first board frame, windowed: skipped (no display, no xvfb-run)\n");
                continue;
            }
            prefix = "xvfb-run -a ";
        }
        std::vector<double> runs, boardSeconds, playable, gameSeconds;
        for (int i = 0; i < 5; ++i) {
            double ms = 0, atBoard = 0, playableMs = 0, seconds = 0;
            if (std::sscanf(RunSelf(prefix, windowed ? "--launch windowed" : "--launch headless").c_str(),
                            "launch_ms %lf board_game_s %lf playable_ms %lf game_s %lf", &ms, &atBoard, &playableMs,
                            &seconds) == 4) {
                runs.push_back(ms);
                boardSeconds.push_back(atBoard);
                playable.push_back(playableMs);
                gameSeconds.push_back(seconds);
            }
        }
        const char* kind = windowed ? "windowed" : "headless";
        if (runs.empty()) {
            std::printf("launch to the first board frame, %s: failed\n", kind);
            continue;
        }
        // The game's clock at that frame: the loading scene's own waits, which a windowed launch sits through in
        // real time.
        std::printf(
            "launch to the first board frame, %s%s: median %.1f ms of %zu, best %.1f ms (goal <= %d ms); %.3f s of "
            "%s\n",
            kind, prefix.empty() ? "" : " (xvfb-run)", Median(runs), runs.size(),
            *std::min_element(runs.begin(), runs.end()), windowed ? 200 : 60, Median(boardSeconds),
            windowed ? "real time" : "virtual time");
        std::printf("  and to the first playable frame: median %.1f ms, %.3f s of %s\n", Median(playable),
                    Median(gameSeconds), windowed ? "real time" : "virtual time");
    }
}

void Scripted() {
    int drops = 0;
    double seconds = 0, p99 = 0, longest = 0, write = 0;
    long rss = 0;
    size_t frames = 0;
    if (std::sscanf(RunSelf("", "--scripted").c_str(),
                    "drops %d seconds %lf peak_rss_kib %ld frames %zu p99_ms %lf max_ms %lf write_ms %lf", &drops,
                    &seconds, &rss, &frames, &p99, &longest, &write) != 7 ||
        seconds <= 0) {
        std::printf("scripted run: failed\n");
        return;
    }
    std::printf(
        "scripted run, headless: %d drops in %.3f s, %.0f drops/s (goal >= 600); its %zu frames: p99 %.3f ms, "
        "max %.3f ms\n",
        drops, seconds, drops / seconds, frames, p99, longest);
    std::printf("  (a durable write of the store takes %.2f ms on this disk now; drops faster than that wait for it)\n",
                write);
    std::printf("peak RSS at the end of the scripted run: %.1f MiB\n", static_cast<double>(rss) / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--launch") return LaunchChild(argc > 2 && std::string(argv[2]) == "windowed");
    if (mode == "--scripted") return ScriptedChild();
    PileRatios();
    FacesCost();
    PlayedFrames();
    Launches();
    Scripted();
    return 0;
}
