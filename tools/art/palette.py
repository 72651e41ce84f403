"""The one palette of Emberfrost's art. docs/art.md lists the same colours with their roles."""

# Fire: the fire character, fire door, red diamonds, hot beams.
FIRE_OUTLINE = "#6b1a10"
FIRE_DEEP = "#a8231a"
FIRE_RED = "#e0432a"
FIRE_ORANGE = "#f77f22"
FIRE_AMBER = "#ffad3b"
FIRE_YELLOW = "#ffd84d"
FIRE_CORE = "#fff4c2"
FIRE_SKIN = "#ffe2a8"       # the fire character's face
FIRE_CLOTH = "#8e2417"      # the fire character's tunic
FIRE_CLOTH_DARK = "#5c160e"

# Ice: the ice character, ice door, blue diamonds, cold beams.
ICE_OUTLINE = "#173a66"
ICE_DEEP = "#1f5a9e"
ICE_BLUE = "#2f86d6"
ICE_CYAN = "#56c8f5"
ICE_LIGHT = "#aee9ff"
ICE_WHITE = "#ecfaff"

# Faces (both characters).
EYE = "#2a1410"
EYE_ICE = "#0f2442"
BLUSH = "#ff8a6a"
BLUSH_ICE = "#ff9fb8"

# Stone: ground, walls, door frames, stone boxes.
STONE_MORTAR = "#2b241f"
STONE_DARK = "#3d342d"
STONE_SHADOW = "#574a3f"
STONE_MID = "#7a6a5a"
STONE_LIGHT = "#9d8b77"
STONE_HIGH = "#d6c6aa"
STONE_CAP = "#b0a08a"       # the carved top lip of walkable stone
STONE_LIT = "#f3e6c9"       # the lit edge of a top lip, where the light catches it
STONE_DEPTH = "#17110d"     # laid over the fill, more with depth, so ground reads as a solid mass

# Background wall: the stone colours pushed darker and greyer so the foreground reads.
BACK_DARK = "#1f1b1d"
BACK_MID = "#2f2a2b"
BACK_LIGHT = "#3c3535"
BACK_EDGE = "#474040"

# Water: clear blue-teal.
WATER_DEEP = "#12708f"
WATER = "#1f9bb8"
WATER_LIGHT = "#52c7dc"
WATER_FOAM = "#c9f5fb"

# Fire pool: red-orange with a glow.
LAVA_DEEP = "#8f1c0e"
LAVA = "#d93a16"
LAVA_LIGHT = "#ff7a1f"
LAVA_GLOW = "#ffcf4f"

# Black pool: near-black purple with a sheen.
TAR_DEEP = "#120c17"
TAR = "#1e1426"
TAR_LIGHT = "#47335a"
TAR_SHEEN = "#a287cc"
TAR_GLOW = "#c98cff"        # the black pools' warning glow: they must never read as a hole

# Snow and frozen water.
SNOW = "#ffffff"
SNOW_SHADE = "#e1eef8"
SNOW_SHADOW = "#b4cde2"
FROST = "#cfeffa"
FROST_DEEP = "#8ccfea"

# Wood and metal: boxes, planks, levers, torches.
WOOD_DARK = "#4f3019"
WOOD = "#8a5a30"
WOOD_LIGHT = "#b57f46"
METAL_DARK = "#3a3f47"
METAL = "#717a86"
METAL_LIGHT = "#b7c0cb"

# Gems.
GEM_BLUE_DEEP = "#0b47b0"
GEM_BLUE = "#2c8cff"
GEM_BLUE_LIGHT = "#8fd0ff"
GEM_RED_DEEP = "#9e0f1c"
GEM_RED = "#ff3344"
GEM_RED_LIGHT = "#ff9d8f"
GEM_WHITE_DEEP = "#7f96b2"
GEM_WHITE = "#e6eef7"
GEM_WHITE_LIGHT = "#ffffff"

# Gold trim: doors, panels, stars, the logo's outline.
GOLD_DARK = "#8a5a14"
GOLD = "#e0a93a"
GOLD_LIGHT = "#ffe08a"

# Interface.
UI_INK = "#231a1c"          # outlines and dark shapes of the interface
UI_PANEL = "#3a2c2a"
UI_PANEL_LIGHT = "#54403a"
UI_BUTTON = "#2b2226"
UI_ICON = "#fbf1dc"

# Plants.
LEAF_DARK = "#2f4a2a"
LEAF = "#4c7040"
LEAF_LIGHT = "#7c9c5a"

# Smoke and effects.
SMOKE_DARK = "#4e4644"
SMOKE = "#756c69"
SMOKE_LIGHT = "#a59c98"
SPARK_GOLD = "#ffe27a"
SPARK_WHITE = "#ffffff"

# House ads: the skies and seas of the studio's other games, shown by the desktop's ad network.
NIGHT_DEEP = "#0d1330"
NIGHT = "#1d2a5c"
NIGHT_VIOLET = "#46336e"
MOON = "#f6efd2"
DUSK_ORANGE = "#ff9a4d"
DUSK_PINK = "#f0627a"
DUSK_VIOLET = "#7a3f7f"
SEA_DEEP = "#0e4663"
CRYSTAL_GREEN = "#5fe3b0"
CRYSTAL_VIOLET = "#b48cff"
