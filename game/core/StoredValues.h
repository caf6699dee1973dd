#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/DateTime.h"

namespace game {

// The save format's shared pieces: key forms, doubles as text and dates as text.
//
// A key for a map (or a slot, a level) is the base, "_" and the number in decimal digits.
std::string StrWithMapID(std::string_view key, int id);

// Doubles are stored as invariant "G17" text, which reads back to the same double.
void WriteStoredDouble(std::string_view key, double value);
// A missing key, or the text "-", yields `defaultValue`. So does a text that does not parse,
// which the game never writes: the save is outside input, and the log says so once per key.
double ReadStoredDouble(std::string_view key, double defaultValue);
// A stored price, part value or income: one that is negative or not finite reads as
// `defaultValue` too (logged once), so that no purchase pays the player and no sale charges them.
double ReadStoredAmount(std::string_view key, double defaultValue);

// "MapID" and "MaxMapID" as a scene uses them. The save is outside input: each is kept within
// the twelve maps, and the current map at most the highest opened one.
struct StoredMaps {
  int mapID;
  int maxMapID;
};
StoredMaps ReadStoredMaps();

// Dates are the signed decimal text of the local time's binary form; the empty text is no date.
void WriteStoredDate(std::string_view key, const engine::DateTime& localTime);
// The clock's now as a date, taken as an instant (the stamp written every frame).
void WriteStoredNow(std::string_view key);
// No date for a missing or empty key, and for a text that does not parse (logged once per key).
std::optional<engine::DateTime> ReadStoredDate(std::string_view key);

}  // namespace game
