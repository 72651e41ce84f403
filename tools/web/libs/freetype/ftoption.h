/* FreeType's own options, less compressed fonts: the game's one font is a plain TrueType file. */
#include <freetype/config/ftoption.h>
#undef FT_CONFIG_OPTION_USE_ZLIB
