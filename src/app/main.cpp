// The game's entry: parses the command line, makes the engine with the game's names,
// registers the game and runs it from the loading scene.

#include <cstdio>
#include <exception>
#include <string>
#include <utility>

#include "app/VorelGame.hpp"
#include "core/common/VorelProduct.hpp"
#include "engine/core/Log.hpp"
#include "engine/runtime/Engine.hpp"

int main(int argc, char** argv) {
    auto parsed = engine::CommandLine::Parse(argc, argv);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "vorel-merge: %s\n", parsed.Error.c_str());
        return 2;
    }
    try {
        engine::EngineOptions options;
        options.Line = parsed.Options;
        options.Product = vorel::VorelProduct();
        options.Version = std::string(vorel::kVorelVersion);
        options.Identifier = std::string(vorel::kVorelIdentifier);
        engine::Engine engine(std::move(options));
        vorel::RegisterGame(engine);
        return engine.Run();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("vorel-merge: ") + e.what());
        std::fprintf(stderr, "vorel-merge: %s\n", e.what());
        return 1;
    }
}
