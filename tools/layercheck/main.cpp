// layercheck <repository root>: prints every breach of the layering rules (LayerCheck.hpp)
// and exits with 1 when there is one, so CTest fails naming the file and line.

#include <cstdio>
#include <exception>

#include "LayerCheck.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: layercheck <repository root>\n");
        return 2;
    }
    try {
        const auto findings = layercheck::Check(argv[1]);
        for (const auto& finding : findings) std::printf("%s\n", layercheck::Format(finding).c_str());
        if (!findings.empty()) {
            std::printf("layercheck: %zu breach(es) of the module layers\n", findings.size());
            return 1;
        }
        std::printf("layercheck: every include and module.cmake follows the layers\n");
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "layercheck: %s\n", e.what());
        return 2;
    }
}
