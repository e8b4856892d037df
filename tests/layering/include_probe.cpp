// Compiled as a part of one layer (tests/layering/CMakeLists.txt): whether
// that layer's include roots find KORAIE_PROBE_HEADER.
#include KORAIE_PROBE_HEADER
