/*
 * Reads the table a line at a time; a line that fails a check is dropped silently and reading goes
 * on with the next.
 */
#include "engine/assets/placeholder_table.h"

#include <cstdlib>
#include <fstream>

namespace wok {

bool ReadPlaceholderTable(const std::string& path, std::map<std::string, Size>& rows) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        // The stream is binary, so a CRLF file leaves its carriage return here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        size_t t1 = line.find('\t');
        if (t1 == std::string::npos || t1 == 0) continue;
        size_t t2 = line.find('\t', t1 + 1);
        if (t2 == std::string::npos) continue;
        std::string ws = line.substr(t1 + 1, t2 - t1 - 1);
        std::string hs = line.substr(t2 + 1);
        size_t t3 = hs.find('\t');  // extra columns are allowed and ignored
        if (t3 != std::string::npos) hs.resize(t3);
        char* e1 = nullptr;
        char* e2 = nullptr;
        double w = std::strtod(ws.c_str(), &e1);
        double h = std::strtod(hs.c_str(), &e2);
        // An empty field needs its own test, because strtod then stops at the terminator just as
        // it does after a full number.
        if (ws.empty() || hs.empty() || *e1 || *e2) continue;
        // Phrased so that NaN, which strtod accepts, fails too.
        if (!(w > 0 && h > 0 && w <= 16384 && h <= 16384)) continue;
        rows[line.substr(0, t1)] = Size((float)w, (float)h);
    }
    return true;
}

}  // namespace wok
