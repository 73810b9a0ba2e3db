// Bakes content/ into the resources that the game loads.
int main() { return 0; }
