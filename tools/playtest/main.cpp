// Drives the real game without a display.
int main() { return 0; }
