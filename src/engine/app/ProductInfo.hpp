#pragma once
// ProductInfo: the names of the game the engine runs. The game owns them; the engine
// never spells one itself.

#include <string>

namespace engine {

struct ProductInfo {
    std::string Name;  // the product's own name; the window title when WindowTitle is empty
    // The user data folder's name under $XDG_DATA_HOME (or ~/.local/share), used when no
    // --data-dir is given; without either there is no data folder.
    std::string DataFolderName;
    std::string WindowTitle;
    // The player store's format tag, written into its file and checked on read: stores
    // already on players' machines carry it, so it may never change. Empty: the engine's.
    std::string PrefsFormat;
};

}  // namespace engine
