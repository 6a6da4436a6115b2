"""The one face geometry every part is drawn against.

All parts share the 1024 x 1024 canvas of the exported portrait, so an eye drawn here
lands on every head shape, a hair style frames every face and a collar meets the neck.
"""

from dataclasses import dataclass

CANVAS = 1024
CX = 512.0


@dataclass(frozen=True)
class Face:
    skull_top: float = 168.0      # top of the bare head
    skull_cy: float = 400.0       # centre of the skull's ellipse
    skull_rx: float = 206.0
    skull_ry: float = 232.0
    hairline_y: float = 300.0     # where the forehead meets the hair
    brow_y: float = 398.0
    eye_y: float = 482.0
    eye_dx: float = 94.0          # from the centre line to each eye's centre
    ear_y: float = 500.0
    nose_y: float = 560.0
    mouth_y: float = 614.0
    chin_y: float = 690.0
    cheek_half_width: float = 200.0
    neck_top: float = 600.0
    neck_half_width: float = 54.0
    shoulder_y: float = 812.0     # where the neck turns into the shoulders
    shoulder_half_width: float = 330.0

    def eye_x(self, side):
        """Centre of the eye on one side: +1 on the viewer's right, -1 on the left."""
        return CX + side * self.eye_dx


FACE = Face()
