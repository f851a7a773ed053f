// The placeholder table: a picture's size in points by its file name, one
// row a picture ("name<TAB>width<TAB>height", further columns ignored; '#'
// starts a comment line). The texture cache draws a missing picture at its
// row's size; the art-pack writer draws every row's picture.
#pragma once
#include <map>
#include <string>

#include "engine/core/types.h"

namespace wok {

// The table's rows, added to `rows` (a later row of the same name wins).
// Rows without a name, or with a size that is not a number in (0, 16384]
// each way, are skipped. False when the file cannot be read.
bool ReadPlaceholderTable(const std::string& path, std::map<std::string, Size>& rows);

}  // namespace wok
