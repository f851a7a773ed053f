// The monkey program, for long runs and replays (tools/monkey-long.sh).
#include "monkey/monkey.h"

int main(int argc, char** argv) { return monkey::main(argc, argv); }
