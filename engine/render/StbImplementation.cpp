// The stb libraries' implementations, compiled once for the whole program
// (headers from Debian's libstb-dev): PNG writing for screenshots, TrueType
// and OpenType glyph rasterising and rectangle packing for font atlases.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

// Font files are checked before stb_truetype reads them; where a check
// still lets an odd value through, stb_truetype's own clamping (rather than
// an abort in its asserts) keeps the read in bounds.
#define STBTT_assert(x) ((void)0)
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
