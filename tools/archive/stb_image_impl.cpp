// The one place stb_image's implementation is compiled (PNG only).
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
// Pictures larger than an archive may hold are refused before stb allocates for them.
#define STBI_MAX_DIMENSIONS 32768
#include <stb/stb_image.h>
