#!/usr/bin/env python3
"""Writes the generated SVG layers of Orbivane's art into art/src/gen/.

Star fields and the Moon's crater field hold hundreds of small shapes, so they
are placed by this script with a fixed random seed (same output every run).
The hand-drawn SVGs in art/src/ pull these layers in with <image>.
"""
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "src", "gen")

STAR_COLOURS = ["#ffffff", "#f1e6ff", "#e4d2ff", "#dfe8ff", "#fff3e0"]


def fmt(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def write(name, body):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        f.write(body)


def sparkle(x, y, size, colour, opacity):
    """A bright star: soft glow, core and a thin four-point glint."""
    s = size
    return (
        f'<g opacity="{opacity:.2f}">'
        f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(s * 2.6)}" fill="url(#glow)"/>'
        f'<path d="M{fmt(x)},{fmt(y - s * 3.2)} L{fmt(x + s * 0.35)},{fmt(y)} '
        f'L{fmt(x)},{fmt(y + s * 3.2)} L{fmt(x - s * 0.35)},{fmt(y)} Z '
        f'M{fmt(x - s * 3.2)},{fmt(y)} L{fmt(x)},{fmt(y + s * 0.35)} '
        f'L{fmt(x + s * 3.2)},{fmt(y)} L{fmt(x)},{fmt(y - s * 0.35)} Z" fill="{colour}"/>'
        f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(s * 0.7)}" fill="#ffffff"/></g>'
    )


def star_field(name, width, height, count, bright, calm, fade=None, seed=1):
    """calm: list of (x0, y0, x1, y1) boxes where stars stay faint and small.
    fade: (y_start, y_end) over which stars fade out towards the bottom."""
    rnd = random.Random(seed)
    parts = []

    def in_calm(x, y):
        return any(x0 <= x <= x1 and y0 <= y <= y1 for x0, y0, x1, y1 in calm)

    def fade_factor(y):
        if not fade:
            return 1.0
        y0, y1 = fade
        if y <= y0:
            return 1.0
        if y >= y1:
            return 0.0
        return 1.0 - (y - y0) / (y1 - y0)

    for _ in range(count):
        x = rnd.uniform(0, width)
        y = rnd.uniform(0, height)
        # Many faint stars, few bright ones.
        mag = rnd.random() ** 2.2
        r = 0.45 + 1.25 * mag
        op = 0.25 + 0.7 * mag
        if in_calm(x, y):
            r = min(r, 0.8)
            op = min(op, 0.45)
        op *= fade_factor(y)
        if op < 0.05:
            continue
        c = rnd.choice(STAR_COLOURS)
        parts.append(f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(r)}" fill="{c}" opacity="{op:.2f}"/>')
    placed = 0
    while placed < bright:
        x = rnd.uniform(20, width - 20)
        y = rnd.uniform(20, height - 20)
        if in_calm(x, y) or fade_factor(y) < 0.8:
            continue
        placed += 1
        parts.append(sparkle(x, y, rnd.uniform(1.3, 2.3), rnd.choice(STAR_COLOURS), rnd.uniform(0.55, 0.9)))
    write(name,
          f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
          f'viewBox="0 0 {width} {height}">\n'
          '<defs><radialGradient id="glow"><stop offset="0" stop-color="#e9d8ff" stop-opacity="0.55"/>'
          '<stop offset="1" stop-color="#a855f7" stop-opacity="0"/></radialGradient></defs>\n'
          + "\n".join(parts) + "\n</svg>\n")


def crater(x, y, r, cx=512.0, cy=512.0, R=508.0):
    """A soft crater lit from the upper left: lit outer rim at the upper left,
    shadowed inner wall at the upper left, lit inner wall at the lower right.
    Near the limb the crater is squashed along the radius, as on a sphere."""
    dist = math.hypot(x - cx, y - cy)
    squash = max(0.35, math.sqrt(max(0.0, 1.0 - (dist / R) ** 2)))
    angle = math.degrees(math.atan2(y - cy, x - cx))
    d = r * 0.12
    return (
        f'<g transform="translate({fmt(x)},{fmt(y)}) rotate({fmt(angle)}) scale({squash:.2f},1) rotate({fmt(-angle)})">'
        f'<circle cx="{fmt(-d)}" cy="{fmt(-d)}" r="{fmt(r * 1.12)}" fill="url(#rimLit)"/>'
        f'<circle r="{fmt(r)}" fill="url(#bowl)"/>'
        f'<circle cx="{fmt(d)}" cy="{fmt(d)}" r="{fmt(r * 0.8)}" fill="url(#floor)"/></g>'
    )


def moon_craters():
    """Crater field for a 1024 x 1024 Moon disc (centre 512, radius 508).
    The top cap gets extra craters because it is seen large as the ground."""
    rnd = random.Random(7)
    cx = cy = 512.0
    R = 500.0
    craters = []

    def fits(x, y, r):
        if math.hypot(x - cx, y - cy) + r * 1.15 > R:
            return False
        for (ox, oy, orr) in craters:
            if math.hypot(x - ox, y - oy) < (r + orr) * 0.95:
                return False
        return True

    def scatter(n, rmin, rmax, ymax=None, tries=4000):
        placed = 0
        for _ in range(tries):
            if placed >= n:
                break
            r = rmin + (rmax - rmin) * rnd.random() ** 2
            x = rnd.uniform(cx - R, cx + R)
            y = rnd.uniform(cy - R, (ymax if ymax else cy + R))
            if fits(x, y, r):
                craters.append((x, y, r))
                placed += 1

    # A few big ones, then medium, then many small; the top cap gets more.
    for (x, y, r) in [(360, 250, 62), (640, 180, 44), (720, 600, 80), (300, 640, 52), (520, 420, 36),
                      (180, 430, 40), (840, 380, 34), (470, 820, 48)]:
        craters.append((x, y, r))
    scatter(28, 14, 34)
    scatter(24, 8, 22, ymax=260)
    scatter(45, 4, 11, ymax=200)
    scatter(110, 4, 12)
    body = "\n".join(crater(x, y, r) for (x, y, r) in craters)
    write("moon_craters.svg",
          '<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="1024" viewBox="0 0 1024 1024">\n'
          '<defs>\n'
          '<linearGradient id="rimLit" x1="0" y1="0" x2="1" y2="1">'
          '<stop offset="0" stop-color="#f4f0fb" stop-opacity="0.75"/>'
          '<stop offset="0.55" stop-color="#f4f0fb" stop-opacity="0.15"/>'
          '<stop offset="1" stop-color="#5d5275" stop-opacity="0.25"/></linearGradient>\n'
          '<linearGradient id="bowl" x1="0" y1="0" x2="1" y2="1">'
          '<stop offset="0" stop-color="#6f6689"/><stop offset="0.6" stop-color="#958cab"/>'
          '<stop offset="1" stop-color="#d6cfe3"/></linearGradient>\n'
          '<radialGradient id="floor" cx="0.4" cy="0.4" r="0.6">'
          '<stop offset="0" stop-color="#b4abc6"/><stop offset="1" stop-color="#a198b6"/></radialGradient>\n'
          '<filter id="soft" x="-5%" y="-5%" width="110%" height="110%">'
          '<feGaussianBlur stdDeviation="1.2"/></filter>\n'
          '</defs>\n<g filter="url(#soft)">\n' + body + "\n</g>\n</svg>\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    # Deep space behind the Moon flight (1000 x 700): calm under the HUD panel
    # (top left) and along the bottom where panels and text sit.
    star_field("stars_space.svg", 1000, 700, 900, 14,
               calm=[(0, 0, 340, 160), (0, 600, 1000, 700)], seed=3)
    # Sky of the start screen (1248 x 882): stars fade out towards the dusk horizon.
    star_field("stars_start.svg", 1248, 882, 650, 9, calm=[], fade=(120, 520), seed=5)
    moon_craters()


if __name__ == "__main__":
    main()
