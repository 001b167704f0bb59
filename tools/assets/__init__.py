"""The content tools: the drawing scripts that write assets/src, the asset build that turns
assets/src into the folder the game reads, and the checks on both.

Run through the front doors in this folder (draw.py, build_assets.py, check.py,
contact_sheet.py), which put tools/ on the import path so that every module is imported as
assets.<family>.<module>:
    core       the palette, the SVG helpers, the machine parts and the skeleton packer
    kit        the shared kit: buttons, boards, icons, site signs
    title      the title screen and its builder
    selection  the site selection and the loading cut-scene
    road, wall, bridge, building
               the four levels
    minis      the two mini games
    sound      the synthesised effects and music, and the spoken voices
    checks     the content checks (CTest) and their shared helpers
"""
