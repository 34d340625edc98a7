#pragma once
// VorelProduct: the names the game gives the engine at start.

#include "engine/app/ProductInfo.hpp"

namespace vorel {

inline engine::ProductInfo VorelProduct() {
    engine::ProductInfo product;
    product.Name = "Vorel Merge";
    product.WindowTitle = "Vorel Merge";
    product.DataFolderName = "vorel-merge";
    // The tag every store written so far carries.
    product.PrefsFormat = "vorel-prefs";
    return product;
}

}  // namespace vorel
