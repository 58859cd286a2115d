#pragma once
// How draws come into the archive: the archive of the data folder, opened once, and one
// draw from the texts the intakes hold.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "store/draw_archive.h"

namespace pk {

// The archive of the data folder. While it holds no draw, the staging table's draws are
// taken in (one transaction), so a data folder from before the archive keeps its history.
// Throws StoreError when the archive cannot be opened.
std::unique_ptr<DrawArchive> OpenDrawArchive(const std::string& home);

// One draw from its period and number texts as the intakes hold them; nullopt when they
// are no whole draw.
std::optional<ArchivedDraw> ArchivedFromTexts(std::string_view period, const std::array<std::string, 10>& numbers,
                                              std::string day = {});

// Adds one draw given as texts. False, with nothing changed, when the archive is absent,
// the texts are no whole draw or the archive cannot be written; the caller logs it and
// goes on (the next history update brings the draw again).
bool ArchiveDrawTexts(DrawArchive* archive, std::string_view period, const std::array<std::string, 10>& numbers,
                      std::string day = {});

// Adds the whole draws of a run of words, each draw its period and ten numbers (the
// history update's day answers), dated `day`. False when the archive is absent or
// cannot be written.
bool ArchiveDrawWords(DrawArchive* archive, const std::vector<std::string>& words, std::string day);

}  // namespace pk
