"""Player markers: the J1..J4 badge floating above each player's head."""

from .common import PLAYER, Svg

W, H = 64, 56


def _badge_d() -> str:
    # Body and pointer in one path so the outline runs round both.
    x0, y0, x1, y1, r = 5, 4, 59, 38, 12
    return (f"M{x0 + r},{y0} H{x1 - r} A{r},{r} 0 0 1 {x1},{y0 + r} V{y1 - r} "
            f"A{r},{r} 0 0 1 {x1 - r},{y1} H39 L32,50.5 L25,{y1} H{x0 + r} "
            f"A{r},{r} 0 0 1 {x0},{y1 - r} V{y0 + r} A{r},{r} 0 0 1 {x0 + r},{y0} Z")


def marker(player: int) -> Svg:
    fill, shade = PLAYER[player]
    doc = Svg(W, H)
    doc.shaded(_badge_d(), fill, shade, line_w=3.0, shade_off=(0.0, 5.0))
    doc.gloss(15, 11, 6, 2.6, angle=-20, opacity=0.55)
    doc.label(W / 2, 30.8, f"J{player}", 26, outline_w=2.6)
    return doc


def outputs():
    return [marker(p).output(f"Images/HUD/j{p}.PNG") for p in PLAYER]
