#pragma once
// VorelProduct: the names the game gives the engine at start, and its identity as a store
// knows it (the version start-up compares with the latest one, the identifier of its store page).

#include <string_view>

#include "engine/app/ProductInfo.hpp"

namespace vorel {

inline constexpr std::string_view kVorelVersion = "1.0.0";
inline constexpr std::string_view kVorelIdentifier = "com.vorelgames.merge";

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
