"""Writes the pictures of the two mini games as SVG sources into assets/src/pictures/.

    python3 tools/assets/draw.py minis

The catching game: its backdrop, the time bar (frame and fill), the box that catches (back and
front walls, so caught things sit inside it), and the eleven objects with their icons. The
sorting game: its backdrop, the conveyor belt (frame, wheels, moving surface, front cover), the
icon boxes, the clock box, the sorting boxes with one front per category, the done marks, and
the belt objects. Positions the game uses inside a picture are given y up from its bottom edge,
as the game gives them; each SVG's first comment says what lands where.
"""

from assets.core import svgkit
from assets.core.palette import CREAM, GREEN, GREEN_DARK, OUTLINE, WHITE
from assets.core.svgkit import Doc, circle, group, path
from assets.minis import objects as ob
from assets.minis import scenes as sc


def object_doc(name, size, draw, note, ow=4.0):
    doc = Doc(name, size, size, note)
    doc.add(group(draw(ow), transform=f"scale({size / 100})"))
    return doc


def icon_doc(name, draw, note, size=50):
    """An object's sign on a cream badge, so it reads on any bar colour."""
    doc = Doc(name, size, size, note)
    c = size / 2
    doc.add(circle(c, c + 1, c - 2.5, fill=OUTLINE, opacity=0.25),
            circle(c, c, c - 2.5, fill=CREAM, stroke=OUTLINE, stroke_width=3))
    inner = size * 0.74
    doc.add(group(draw(7.0), transform=f"translate({(size - inner) / 2} {(size - inner) / 2}) "
                                       f"scale({inner / 100})"))
    return doc


def tick_doc():
    doc = Doc("right_sign", 50, 50, "Green tick drawn over a sorting icon (at (28, 26) in the "
              "icon box) once its box is full.")
    doc.add(circle(25, 27, 22, fill=GREEN_DARK, stroke=OUTLINE, stroke_width=3.5),
            circle(25, 24, 22, fill=GREEN, stroke=OUTLINE, stroke_width=3.5),
            path("M14,25 L22,33 L37,16", fill="none", stroke=OUTLINE, stroke_width=12,
                 stroke_linecap="round", stroke_linejoin="round"),
            path("M14,25 L22,33 L37,16", fill="none", stroke=WHITE, stroke_width=6,
                 stroke_linecap="round", stroke_linejoin="round"))
    return doc


def catch_pictures():
    docs = [sc.catch_backdrop(), sc.time_bar_frame(), sc.time_bar_fill(), sc.catch_box_back(),
            sc.catch_box_front()]
    for k, (draw, what) in enumerate(zip(ob.CATCH_OBJECTS, ob.CATCH_NAMES), 1):
        docs.append(object_doc(f"catch_object{k}", 100, draw,
                               f"Catching game, kind {k}: a {what}. Falls at 0.8, sits in the "
                               f"box at 0.4."))
        docs.append(icon_doc(f"catch_icon{k}", draw,
                             f"Catching game, kind {k} ({what}) in the time bar, at (28, 32)."))
    return docs


def sort_pictures():
    docs = [sc.sorting_backdrop()] + sc.belt_pictures() + [
        sc.icon_box(), sc.time_box(), sc.sort_box_back(), sc.done_mark(), tick_doc()]
    for k, (draw, what) in enumerate(zip(ob.SORT_SIGNS, ob.SORT_SIGN_NAMES), 1):
        docs.append(sc.sort_box_front(k, draw, what))
        docs.append(icon_doc(f"sort_icon{k}", draw,
                             f"Sorting game, the {what} box's sign, at (28, 32) in an icon box."))
    for name, draw, what in ob.SORT_OBJECTS:
        docs.append(object_doc(name, 110, draw, f"Sorting game: {what}. Rides the belt at "
                                                f"full size, sits in a box at 0.4."))
    return docs


def main():
    docs = catch_pictures() + sort_pictures()
    out = svgkit.write_pictures(docs)
    print(f"draw minis: {len(docs)} pictures in {out}")
