"""The game's colours, named for what they are for. Every drawing takes its colours from here.

The house colours come first: the bright fills and their darker lips that buttons, boards, signs
and machines are painted in (assets/STYLE.md lists the same values). After them, the colours
that more than one family of pictures shares: the sites' ground and sky, building materials,
the faces of the machines, the builders, glows. A colour that one picture alone uses may stay
a named constant of its drawing module, next to the code that paints it.
"""

# ---- the house colours (STYLE.md's palette) ----
OUTLINE = "#4a3a33"  # the one soft dark outline around every shape
YELLOW = "#ffc83d"
YELLOW_DARK = "#e8a317"
ORANGE = "#ff8c2b"
ORANGE_DARK = "#d96a12"
SKY = "#4db8ff"
SKY_DARK = "#2f8fd6"
GREEN = "#5cc94a"
GREEN_DARK = "#3d9d31"
RED = "#e0523f"
RED_DARK = "#b43a2b"
GREY = "#a9b0b8"
GREY_DARK = "#7c848e"
CREAM = "#fff4dc"
CREAM_DARK = "#f0dcb4"
WHITE = "#ffffff"
TYRE = "#3f3a3d"
PURPLE = "#9b6bd6"
PURPLE_DARK = "#7649b0"
BLACK = "#000000"  # never painted as a colour: the dimming veil and the hidden part of a mask

# ---- the sites: sky, hills, ground ----
SKY_LIGHT = "#bfe6ff"  # the pale sky over the levels; windows that show it
SUN = "#ffe27a"
HILL = "#8fd67c"
HILL_FAR = "#b3e3a4"
EARTH = "#e3b97e"
EARTH_DARK = "#c98f55"
EARTH_DEEP = "#b47b48"
FLOWER_YELLOW = "#ffd84d"
TRUNK = "#a0703f"  # tree trunks, planks and beams
SIGNPOST = "#b07a4a"  # the posts of the site signs, the selection map's trunks

# ---- building materials ----
SAND = "#f2c46d"
SAND_DARK = "#d49a3a"
CONCRETE = "#b9bdc3"  # also mortar and plaster
CONCRETE_DARK = "#8d939b"
ASPHALT = "#54575e"
ASPHALT_DARK = "#3f4247"
ASPHALT_DEEP = "#2d2f33"
ROAD_GREY = "#6d6a70"  # roads and decks seen from afar: the site signs, the selection map
STEEL = "#5b565c"  # booms, arms, masts
HOLE = "#2a2628"  # the dark inside of a hole, a well or a socket
BRICK_LIGHT = "#e8634a"  # a brick lit from above; bricks are RED

# ---- machine faces ----
EYE_WHITE = WHITE
PUPIL = "#3a2e2a"
CHEEK = "#ff8f8f"
GLASS = "#cdeeff"  # cab windows

# ---- the builders (the title's and the loading cut-scene's) ----
SKIN = "#f6c59a"
SKIN_DARK = "#e3a578"
HAIR = "#7a4a2b"
DENIM = "#4a78c2"
DENIM_DARK = "#35599a"
BOOT = "#9a6236"
BOOT_DARK = "#6e4224"

# ---- glows (gradients from the bright centre outwards) ----
GLOW_LIGHT = "#fff3b0"
GLOW_WARM = "#ffe066"
GLOW = "#ffd34d"
