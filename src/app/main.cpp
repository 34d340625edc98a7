#include "engine/core/Log.hpp"

int main() {
    engine::Log::Info("Vorel Merge");
    return 0;
}
