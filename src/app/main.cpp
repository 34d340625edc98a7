// The game's entry: parses the command line, makes the engine, registers the
// game and runs it from the main scene.

#include <cstdio>
#include <exception>

#include "app/VorelGame.hpp"
#include "engine/core/Log.hpp"
#include "engine/runtime/Engine.hpp"

int main(int argc, char** argv) {
    auto parsed = engine::CommandLine::Parse(argc, argv);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "vorel-merge: %s\n", parsed.Error.c_str());
        return 2;
    }
    try {
        engine::Engine engine(parsed.Options);
        vorel::RegisterGame(engine);
        return engine.Run();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("vorel-merge: ") + e.what());
        std::fprintf(stderr, "vorel-merge: %s\n", e.what());
        return 1;
    }
}
