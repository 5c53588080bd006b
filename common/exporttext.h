#pragma once

// Texts as the exported tables (CSV, JSON) write them. Some of the programs' Russian texts
// carry a Latin letter that looks like a Cyrillic one (" pеверс ", "Pазгон", "Oм"); on screen
// nobody sees it, but a spreadsheet filter or a search for "реверс" misses such a word.

#include <string>

namespace drive {

// The text with every Latin look-alike (A B C E H K M O P T X, a c e o p x y) replaced by its
// Cyrillic letter inside each word whose other letters are all Cyrillic: "pеверс" becomes
// "реверс" and "Oм" "Ом". A word holding any other Latin letter ("Rд", "cos", "Iэ"), a word
// without Cyrillic letters and everything between words stay as they are. UTF-8 in and out.
std::string ExportText(const std::string& text);

} // namespace drive
