#pragma once
// DebugConsoleInitializer: the load-time hook of the debug console. It has nothing to prepare:
// the composition root registers the options itself, and only when the console was asked for.

namespace vorel {

struct DebugConsoleInitializer {
    static void Initialize() {}
};

}  // namespace vorel
