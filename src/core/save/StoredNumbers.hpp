#pragma once
// StoredNumbers: the counts and times of the player's store, read within the
// range their readers count on. The store is outside input (a player can edit
// it, another build may have written it), and a count below 0 or past the int
// range would overflow the first sum it meets. Such a value, or one that does
// not read as a number of its kind, is read as the default with a warning
// naming the key, and the default is stored in its place (the value carries
// nothing worth keeping, and the warning then comes once, not at every read).
// A missing key yields the default and stores it, as IUserPrefs::Get does.

#include <string_view>

namespace vorel {

class IUserPrefs;

// A whole number from 0 to the largest int.
int GetStoredCount(IUserPrefs& store, std::string_view key, int defaultValue);
// Stores the count plus `amount`, stopping at the limits of int; returns it.
int AddToStoredCount(IUserPrefs& store, std::string_view key, int amount, int defaultValue = 0);
// Finite seconds from 0 to below 2^31, so their whole seconds fit an int.
float GetStoredSeconds(IUserPrefs& store, std::string_view key, float defaultValue);

}  // namespace vorel
