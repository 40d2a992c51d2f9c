// The game is a windowed program on Windows, so no console opens beside it; what the command-line
// options print goes to the console of the command prompt that started the program, if any.
#pragma once

// Output already sent to a file or a pipe stays there.
void UseParentConsole();
