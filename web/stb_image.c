// The implementations of Debian's stb headers the runtime uses (decoding the downloaded icons, then
// making them smaller and writing them again), for the browser build (the desktop links libstb).
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb_image_resize.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
