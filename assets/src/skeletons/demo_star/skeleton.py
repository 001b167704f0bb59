# A bouncing star with a face: the demo that proves the skeleton path of the asset build
# (parts packed into an atlas page, text atlas and JSON written). The game does not name it.
# Skeleton units are pixels, y up; the root stands on the ground under the star.
SKELETON = {
    "bones": [
        {"name": "root"},
        {"name": "shadow", "parent": "root"},
        {"name": "body", "parent": "root", "y": 82},
        {"name": "face", "parent": "body", "y": 2},
    ],
    # Setup draw order, back to front.
    "slots": [
        {"name": "shadow", "bone": "shadow", "attachment": "shadow"},
        {"name": "body", "bone": "body", "attachment": "body"},
        {"name": "cheeks", "bone": "face", "attachment": "cheeks"},
        {"name": "eyes", "bone": "face", "attachment": "eyes_open"},
        {"name": "mouth", "bone": "face", "attachment": "mouth"},
    ],
    # Slot -> attachment -> placement on the slot's bone (the part picture gives the size).
    "skin": {
        "shadow": {"shadow": {"y": 4}},
        "body": {"body": {"y": 0}},
        "cheeks": {"cheeks": {"y": -8}},
        "eyes": {"eyes_open": {"y": 6}, "eyes_closed": {"y": 6}},
        "mouth": {"mouth": {"y": -16}},
    },
    "animations": {
        # Up and down in 0.8 s, squashing on landing; easing in the 4.x absolute curve form.
        "bounce": {
            "bones": {
                "body": {
                    "translate": [
                        {"time": 0, "y": 0,
                         "curve": [0.133, 0, 0.267, 0, 0.133, 48, 0.267, 70]},
                        {"time": 0.4, "y": 70,
                         "curve": [0.533, 0, 0.667, 0, 0.533, 70, 0.667, 22]},
                        {"time": 0.8, "y": 0},
                    ],
                    "scale": [
                        {"time": 0, "x": 1.14, "y": 0.86},
                        {"time": 0.12, "x": 0.95, "y": 1.06},
                        {"time": 0.68, "x": 1, "y": 1},
                        {"time": 0.8, "x": 1.14, "y": 0.86},
                    ],
                    "rotate": [
                        {"time": 0, "value": 0},
                        {"time": 0.2, "value": 6},
                        {"time": 0.6, "value": -6},
                        {"time": 0.8, "value": 0},
                    ],
                },
                "shadow": {
                    "scale": [
                        {"time": 0, "x": 1, "y": 1},
                        {"time": 0.4, "x": 0.6, "y": 0.6},
                        {"time": 0.8, "x": 1, "y": 1},
                    ],
                },
            },
        },
        # Eyes shut briefly near the end of a 3 s loop.
        "blink": {
            "slots": {
                "eyes": {
                    "attachment": [
                        {"time": 0, "name": "eyes_open"},
                        {"time": 2.7, "name": "eyes_closed"},
                        {"time": 2.85, "name": "eyes_open"},
                        {"time": 3.0, "name": "eyes_open"},
                    ],
                },
            },
        },
    },
}
