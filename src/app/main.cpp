/*
 * Hands the command line to shell::programMain and returns its exit code.
 */
#include "shell/startup.h"

int main(int argc, char** argv) { return shell::programMain(argc, argv); }
