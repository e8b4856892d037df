/* A translator that does nothing: the smallest program the runner can start. */
int main(void) { return 0; }
