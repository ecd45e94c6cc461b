// Returns zero and touches no state, so calling it changes nothing.
int invfreeShellAnchor() { return 0; }
