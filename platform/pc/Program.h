#pragma once

// The program's entry point, which every program defines once and every host calls once it has
// set up the machine. What it returns is the program's exit status.
int ProgramMain();
