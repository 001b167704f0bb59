# The road roller: faces right, the drum rolls in front.
# Written by tools/assets/draw.py road (road/machines.py): edit the drawing
# code there and run it again. Bones and parts are in holder units, y up: the root bone
# sits on the holder's bottom-left corner.
SKELETON = {'bones': [{'name': 'root', 'x': 60, 'y': 89},
           {'name': 'body', 'parent': 'root'},
           {'name': 'cab', 'parent': 'body'}],
 'slots': [{'name': 'body', 'bone': 'body', 'attachment': 'body'},
           {'name': 'guard', 'bone': 'body', 'attachment': 'guard'},
           {'name': 'cab', 'bone': 'cab', 'attachment': 'cab'}],
 'skin': {'body': {'body': {'x': 99.0, 'y': 32.0}},
          'guard': {'guard': {'x': 303.0, 'y': 50.0}},
          'cab': {'cab': {'x': 113.0, 'y': 160.0}}},
 'animations': {'road_rollder_vibration': {'bones': {'body': {'translate': [{'time': 0, 'y': 0},
                                                                            {'time': 0.2, 'y': 3.5},
                                                                            {'time': 0.4, 'y': 0}]},
                                                     'cab': {'translate': [{'time': 0, 'y': 0},
                                                                           {'time': 0.1, 'y': 2.5},
                                                                           {'time': 0.3, 'y': -1.5},
                                                                           {'time': 0.4,
                                                                            'y': 0}]}}}}}
