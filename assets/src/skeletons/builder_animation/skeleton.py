# The title screen's builder: a construction worker in a hard hat and a safety vest who
# breathes and blinks ("builder_static", a 2.4 s loop) and waves while he greets the player
# ("builder_speak", 2.1 s, ending on the idle pose). Skeleton units are pixels, y up, the
# soles on the origin. Written by tools/assets/draw.py title (title/builder_skeleton.py): edit
# there.
SKELETON = {
    'bones': [
        {'name': 'root'},
        {'name': 'hips', 'parent': 'root', 'y': 112},
        {'name': 'body', 'parent': 'hips'},
        {'name': 'head', 'parent': 'body', 'y': 126},
        {'name': 'arm_back', 'parent': 'body', 'x': -56, 'y': 114, 'rotation': -5},
        {'name': 'arm_upper', 'parent': 'body', 'x': 56, 'y': 114, 'rotation': 5},
        {'name': 'arm_fore', 'parent': 'arm_upper', 'y': -48},
    ],
    'slots': [
        {'name': 'shadow', 'bone': 'root', 'attachment': 'shadow'},
        {'name': 'legs', 'bone': 'hips', 'attachment': 'legs'},
        {'name': 'torso', 'bone': 'body', 'attachment': 'torso'},
        {'name': 'arm_back', 'bone': 'arm_back', 'attachment': 'arm_back'},
        {'name': 'arm_fore', 'bone': 'arm_fore', 'attachment': 'arm_fore'},
        {'name': 'arm_upper', 'bone': 'arm_upper', 'attachment': 'arm_upper'},
        {'name': 'head', 'bone': 'head', 'attachment': 'head'},
        {'name': 'eyes', 'bone': 'head', 'attachment': 'eyes_open'},
        {'name': 'mouth', 'bone': 'head', 'attachment': 'mouth_smile'},
        {'name': 'hat', 'bone': 'head', 'attachment': 'hat'},
    ],
    'skin': {
        'shadow': {'shadow': {'y': 2}},
        'legs': {'legs': {'y': -54}},
        'torso': {'torso': {'y': 64}},
        'arm_back': {'arm_back': {'y': -48}},
        'arm_fore': {'arm_fore': {'y': -28}},
        'arm_upper': {'arm_upper': {'y': -24}},
        'head': {'head': {'y': 58}},
        'eyes': {'eyes_open': {'y': 60}, 'eyes_closed': {'y': 60}},
        'mouth': {'mouth_smile': {'y': 22}, 'mouth_open': {'y': 22}, 'mouth_o': {'y': 22}},
        'hat': {'hat': {'y': 108}},
    },
    'animations': {
        'builder_static': {
            'bones': {
                'body': {
                    'scale': [
                        {
                            'time': 0,
                            'x': 1,
                            'y': 1,
                            'curve': [0.4, 1, 0.8, 1.01, 0.4, 1, 0.8, 1.02],
                        },
                        {
                            'time': 1.2,
                            'x': 1.01,
                            'y': 1.02,
                            'curve': [1.6, 1.01, 2.0, 1, 1.6, 1.02, 2.0, 1],
                        },
                        {'time': 2.4, 'x': 1, 'y': 1},
                    ],
                },
                'head': {
                    'rotate': [
                        {'time': 0, 'value': 0, 'curve': [0.4, 0, 0.8, -1.5]},
                        {'time': 1.2, 'value': -1.5, 'curve': [1.6, -1.5, 2.0, 0]},
                        {'time': 2.4, 'value': 0},
                    ],
                },
                'arm_back': {
                    'rotate': [
                        {'time': 0, 'value': 0, 'curve': [0.4, 0, 0.8, -3]},
                        {'time': 1.2, 'value': -3, 'curve': [1.6, -3, 2.0, 0]},
                        {'time': 2.4, 'value': 0},
                    ],
                },
                'arm_upper': {
                    'rotate': [
                        {'time': 0, 'value': 0, 'curve': [0.4, 0, 0.8, 3]},
                        {'time': 1.2, 'value': 3, 'curve': [1.6, 3, 2.0, 0]},
                        {'time': 2.4, 'value': 0},
                    ],
                },
            },
            'slots': {
                'eyes': {
                    'attachment': [
                        {'time': 0, 'name': 'eyes_open'},
                        {'time': 1.95, 'name': 'eyes_closed'},
                        {'time': 2.1, 'name': 'eyes_open'},
                        {'time': 2.4, 'name': 'eyes_open'},
                    ],
                },
            },
        },
        'builder_speak': {
            'bones': {
                'arm_upper': {
                    'rotate': [
                        {'time': 0, 'value': 0, 'curve': [0.117, 0, 0.233, 150]},
                        {'time': 0.35, 'value': 150, 'curve': [0.817, 150, 1.283, 150]},
                        {'time': 1.75, 'value': 150, 'curve': [1.867, 150, 1.983, 0]},
                        {'time': 2.1, 'value': 0},
                    ],
                },
                'arm_fore': {
                    'rotate': [
                        {'time': 0, 'value': 0, 'curve': [0.117, 0, 0.233, -12]},
                        {'time': 0.35, 'value': -12, 'curve': [0.427, -12, 0.503, 22]},
                        {'time': 0.58, 'value': 22, 'curve': [0.657, 22, 0.733, -12]},
                        {'time': 0.81, 'value': -12, 'curve': [0.887, -12, 0.963, 22]},
                        {'time': 1.04, 'value': 22, 'curve': [1.117, 22, 1.193, -12]},
                        {'time': 1.27, 'value': -12, 'curve': [1.347, -12, 1.423, 22]},
                        {'time': 1.5, 'value': 22, 'curve': [1.577, 22, 1.653, -12]},
                        {'time': 1.73, 'value': -12, 'curve': [1.853, -12, 1.977, 0]},
                        {'time': 2.1, 'value': 0},
                    ],
                },
                'head': {
                    'rotate': [
                        {'time': 0, 'value': 0, 'curve': [0.133, 0, 0.267, 5]},
                        {'time': 0.4, 'value': 5, 'curve': [0.8, 5, 1.2, 4]},
                        {'time': 1.6, 'value': 4, 'curve': [1.767, 4, 1.933, 0]},
                        {'time': 2.1, 'value': 0},
                    ],
                },
                'body': {
                    'translate': [
                        {
                            'time': 0,
                            'x': 0,
                            'y': 0,
                            'curve': [0.06, 0, 0.12, 0, 0.06, 0, 0.12, 6],
                        },
                        {
                            'time': 0.18,
                            'x': 0,
                            'y': 6,
                            'curve': [0.253, 0, 0.327, 0, 0.253, 6, 0.327, 0],
                        },
                        {
                            'time': 0.4,
                            'x': 0,
                            'y': 0,
                            'curve': [0.967, 0, 1.533, 0, 0.967, 0, 1.533, 0],
                        },
                        {'time': 2.1, 'x': 0, 'y': 0},
                    ],
                    'scale': [
                        {
                            'time': 0,
                            'x': 1,
                            'y': 1,
                            'curve': [0.133, 1, 0.267, 1, 0.133, 1, 0.267, 1.02],
                        },
                        {
                            'time': 0.4,
                            'x': 1,
                            'y': 1.02,
                            'curve': [0.967, 1, 1.533, 1, 0.967, 1.02, 1.533, 1],
                        },
                        {'time': 2.1, 'x': 1, 'y': 1},
                    ],
                },
                'arm_back': {
                    'rotate': [
                        {'time': 0, 'value': 0, 'curve': [0.133, 0, 0.267, -6]},
                        {'time': 0.4, 'value': -6, 'curve': [0.833, -6, 1.267, -4]},
                        {'time': 1.7, 'value': -4, 'curve': [1.833, -4, 1.967, 0]},
                        {'time': 2.1, 'value': 0},
                    ],
                },
            },
            'slots': {
                'mouth': {
                    'attachment': [
                        {'time': 0.0, 'name': 'mouth_open'},
                        {'time': 0.14, 'name': 'mouth_smile'},
                        {'time': 0.24, 'name': 'mouth_o'},
                        {'time': 0.42, 'name': 'mouth_smile'},
                        {'time': 0.5, 'name': 'mouth_open'},
                        {'time': 0.62, 'name': 'mouth_smile'},
                        {'time': 0.72, 'name': 'mouth_open'},
                        {'time': 0.84, 'name': 'mouth_smile'},
                        {'time': 0.98, 'name': 'mouth_open'},
                        {'time': 1.14, 'name': 'mouth_o'},
                        {'time': 1.26, 'name': 'mouth_smile'},
                        {'time': 1.36, 'name': 'mouth_open'},
                        {'time': 1.5, 'name': 'mouth_smile'},
                        {'time': 1.6, 'name': 'mouth_open'},
                        {'time': 1.82, 'name': 'mouth_smile'},
                        {'time': 2.1, 'name': 'mouth_smile'},
                    ],
                },
                'eyes': {
                    'attachment': [
                        {'time': 0, 'name': 'eyes_open'},
                        {'time': 1.2, 'name': 'eyes_closed'},
                        {'time': 1.32, 'name': 'eyes_open'},
                        {'time': 2.1, 'name': 'eyes_open'},
                    ],
                },
            },
        },
    },
}
