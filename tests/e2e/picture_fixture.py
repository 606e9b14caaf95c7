"""picture_fixture.py: a 1920 x 1080 test picture of flat colour cells, and where each colour lies.

The cells are 480 x 360, multiples of JPEG's 8 x 8 blocks, and the file keeps full colour resolution, so
every pixel decodes to its cell's colour within a step or two and a cell border is exact to the pixel.
"""

import subprocess

PICTURE_WIDTH = 1920
PICTURE_HEIGHT = 1080
CELL_WIDTH = 480
CELL_HEIGHT = 360
CELL_COLOURS = (
    ((255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 0)),
    ((255, 0, 255), (0, 255, 255), (255, 255, 255), (128, 128, 128)),
    ((128, 0, 0), (0, 128, 0), (0, 0, 128), (255, 128, 0)),
)
COLOUR_TOLERANCE = 6


def write_cell_picture(path):
    rows = []
    for colours in CELL_COLOURS:
        row = ["("]
        for colour in colours:
            row += ["-size", f"{CELL_WIDTH}x{CELL_HEIGHT}", "xc:rgb(%d,%d,%d)" % colour]
        rows += row + ["+append", ")"]
    subprocess.run(["convert", *rows, "-append", "-quality", "100", "-sampling-factor", "1x1",
                    path], check=True)


def cell_colour(x, y):
    """Colour of the picture at (x, y) in its own coordinates."""
    return CELL_COLOURS[y // CELL_HEIGHT][x // CELL_WIDTH]


def border_probes():
    """Picture points on both sides of every cell border and next to the picture's corners, kept
    clear of the screen's middle and its left edge, where menus and captions are drawn."""
    points = []
    for border_x in range(CELL_WIDTH, PICTURE_WIDTH, CELL_WIDTH):
        for y in (200, 900):
            points += [(border_x - 1, y), (border_x, y)]
    for border_y in range(CELL_HEIGHT, PICTURE_HEIGHT, CELL_HEIGHT):
        for x in (1200, 1700):
            points += [(x, border_y - 1), (x, border_y)]
    points += [(PICTURE_WIDTH - 1, 0), (PICTURE_WIDTH - 1, PICTURE_HEIGHT - 1), (300, 0),
               (300, PICTURE_HEIGHT - 1)]
    return points
