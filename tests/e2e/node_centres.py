"""node_centres.py: where the game centres each grid position on a display, asked of the game's own
geometry through the quorvane_node_centres tool rather than copied into the scripts.

The tool is the one QUORVANE_NODE_CENTRES names (the test set-up sets it), or the one given.
"""

import functools
import os
import subprocess


@functools.lru_cache(maxsize=None)
def node_centres(width, height, tool=None):
    """{(column, row): (x, y)} for every grid position on a width x height display."""
    tool = tool or os.environ.get("QUORVANE_NODE_CENTRES")
    if not tool:
        raise RuntimeError("QUORVANE_NODE_CENTRES does not name the quorvane_node_centres tool")
    output = subprocess.run([tool, str(width), str(height)], check=True, capture_output=True,
                            text=True).stdout
    centres = {}
    for line in output.splitlines():
        column, row, x, y = (int(field) for field in line.split())
        centres[(column, row)] = (x, y)
    if not centres:
        raise RuntimeError(f"{tool} named no node centres for {width} x {height}")
    return centres
