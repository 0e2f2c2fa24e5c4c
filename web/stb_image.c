// The implementation of Debian's stb_image.h, for the browser build (the desktop links libstb).
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
