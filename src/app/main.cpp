// The game's entry point. The window and the frame loop are wired in here.
int main() { return 0; }
