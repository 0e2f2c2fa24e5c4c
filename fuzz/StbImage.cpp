// The picture decoder compiled into the picture target itself, so the fuzzer sees its branches:
// the system's copy is not instrumented. These definitions take the place of the shared library's.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
